-- Session starts, for the session start benchmark (make bench): the macro
-- opens the research dialog with QUIRADIALOG SESSIONS times; each time a
-- user waits for the dialog to show and cancels it. With 0 the run does
-- everything but the sessions, so whole runs of 0, 1 and many sessions set
-- side by side give the cost of the first session and of each later one.
--
--   tessaline run bench/session_start.lua SESSIONS

local sessions = tonumber(arg[1] or "1")
local QUIRADIALOG = Declare("QUIRA-VK.DLL", "QUIRADIALOG")
local window = MacroWindow()
for session = 1, sessions do
  User(function()
    local dialog = assert(WinWait("QUIRA-MERVA Tessaline", nil, 30))
    ControlClick(dialog, 2)
  end)
  local result = QUIRADIALOG(window, "1 BEN 1", "ACME-1", "Microsoft Word", "6.0", 0, 0, 0)
  if result ~= 0 then error("session " .. session .. ": QUIRADIALOG answered " .. result, 0) end
  while not UserDone() do Sleep(10) end
end
Print(string.format("session start: %d research dialogs opened and cancelled", sessions))
