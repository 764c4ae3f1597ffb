-- Checks shared by the host's scripts that run a research session: run
-- first with `-- run options: --prelude @HERE@/lib/session_checks.lua`.

function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end

-- What the machine holds before the script does anything: Word's own
-- window, its menu bar and popups.
local atStart = Resources()

-- The session ended and the library freed, the system keeps nothing.
function expectNothingLeft()
  Call("QUIRA-VK.DLL", "QUIRAENDSESSION")
  FreeLibrary("QUIRA-VK.DLL")
  -- The research client, still running, keeps its own window and menus: it
  -- is closed first, so what is counted is what the system kept.
  if WinExists("[CLASS:QuiraFrame]") then WinClose("[CLASS:QuiraFrame]") end
  for _ = 1, 100 do
    if not ModuleExists("QUIRA") then break end
    Sleep(100)
  end
  local left = Resources()
  for _, kind in ipairs({"hook", "timer", "hconv", "hdata", "global", "file", "gdiobj", "dc", "menu"}) do
    expect(left[kind] - (atStart[kind] or 0), 0, kind .. " left")
  end
end
