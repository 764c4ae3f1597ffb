-- Users the machine stops at the script's end unwind, however their Lua
-- catches errors: the run ends (exit 1, the users still waited) instead of
-- hanging.
-- expect exit: 1
-- expect stderr: the script ended while a user still waits: user1 in Sleep; user2 in WinWait [TITLE:Nobody]

User(function()
  while true do pcall(Sleep, 10) end
end)
User(function()
  local waiting = coroutine.wrap(function()
    while true do pcall(WinWait, "Nobody", nil, 1) end
  end)
  waiting()
end)
Sleep(50)
