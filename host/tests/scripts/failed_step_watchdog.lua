-- A person's step fails (the research dialog has no button 4711) and the
-- person walks away: the dialog waits for input that never comes while the
-- research dialog's timers keep the clock moving. The idle watchdog ends
-- the run within 10 virtual minutes, naming the dialog and the failed
-- step. Run with --strict (tests/expect/failed_step_strict.expect), the
-- same step raises at once.
-- expect exit: 3
-- expect stderr: idle for 10 virtual minutes with no user left: the modal dialog "QUIRA-MERVA Tessaline" (#32770) waits for input
-- expect stderr: the last failed step: ControlClick: no such control 4711

local QUIRADIALOG = Declare("QUIRA-VK.DLL", "QUIRADIALOG")
local kStartWithCitation = 0

User(function()
  local dialog = assert(WinWait("[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]", nil, 30))
  -- Answers nil and the reason unless failed steps raise.
  ControlClick(dialog, 4711)
end)
QUIRADIALOG(MacroWindow(), "214 ARD 771", "ACME-1", "Microsoft Word", "6.0", kStartWithCitation, 0, 0)
Print("the research dialog was answered")
