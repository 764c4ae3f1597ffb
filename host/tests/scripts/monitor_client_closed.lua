-- The research dialog's status panel follows the research client while the
-- dialog is open and idle: with the client running it reads "Open"; once
-- the client is closed it reads "Closed" within 12 virtual seconds (the
-- session clock looks every sixth tick of 2 seconds), without the user
-- doing anything.
-- expect stdout: monitor client closed: ok

-- What Word, the macro's program, holds of its own: its window, menu bar
-- and DDE service.
local atStart = Resources()

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end

local research = "[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]"
local client = "QUIRA-MERVA Research Software Version 4.0"
local kOpenPanel, kOnlinePanel = 109, 108

expect(Run("C:\\QUIRA\\QUIRA.EXE") >= 32, true, "the research client starts")
assert(WinWait(client, nil, 10))

local seen = {}
User(function()
  local dialog = assert(WinWait(research))
  seen.before = ControlGetText(dialog, kOpenPanel)
  seen.online = ControlGetText(dialog, kOnlinePanel)
  -- Some idle time first, so the close falls between two looks.
  Sleep(5000)
  seen.stillOpen = ControlGetText(dialog, kOpenPanel)
  assert(WinClose(client))
  assert(WinWaitClose(client, nil, 5))
  local closedAt = TimerInit()
  while ControlGetText(dialog, kOpenPanel) ~= "Closed" and TimerDiff(closedAt) < 15000 do Sleep(100) end
  seen.after = ControlGetText(dialog, kOpenPanel)
  seen.elapsed = TimerDiff(closedAt)
  seen.offline = ControlGetText(dialog, kOnlinePanel)
  ControlClick(dialog, 2)
end)
local result = Call("QUIRA-VK.DLL", "QUIRADIALOG", MacroWindow(), "", "BRIEF-7", "Microsoft Word", "6.0", 2, 0, 0)
Sleep(100)
expect(UserDone(), true, "the user finished")
expect(result, 0, "Cancel")
expect(seen.before, "Open", "the panel with the research client running")
expect(seen.online, "Offline", "the panel before signing on")
expect(seen.stillOpen, "Open", "the panel after 5 idle seconds")
expect(seen.after, "Closed", "the panel after the research client closed")
expect(seen.elapsed <= 12000, true, "\"Closed\" shown within 12 seconds (took " .. seen.elapsed .. " ms)")
expect(seen.offline, "Offline", "the online panel after the close")
expect(ModuleExists("QUIRA"), false, "the research client's module after the close")
expect(#Events("msgbox"), 0, "message boxes")

-- The session ended and the library freed, the system keeps nothing.
Call("QUIRA-VK.DLL", "QUIRAENDSESSION")
FreeLibrary("QUIRA-VK.DLL")
local left = Resources()
for _, kind in ipairs({"hook", "timer", "hconv", "hdata", "global", "file", "gdiobj", "dc", "menu", "ddeinst", "hsz"}) do
  expect(left[kind] - atStart[kind], 0, kind .. " left")
end
Print("monitor client closed: ok")
