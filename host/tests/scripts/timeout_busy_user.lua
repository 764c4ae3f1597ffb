-- A user that polls for a window that never comes, without waiting, is
-- stopped by the limit of real time while the macro waits for it.
-- run options: --timeout 0.2
-- expect exit: 3
-- expect stderr: time limit of 0.2 s of real time reached
-- expect stderr: user1
User(function()
  while not WinExists("No Such Window") do end
end)
while not UserDone() do Sleep(100) end
