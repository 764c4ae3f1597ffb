-- An error inside a user fails the script with its message and traceback,
-- even while the macro still waits.
-- expect exit: 1
-- expect stderr: user_error.lua:8: the user could not go on
-- expect stderr: stack traceback:

User(function()
  Sleep(100); error("the user could not go on")
end)
Sleep(60000)
Print("not reached")
