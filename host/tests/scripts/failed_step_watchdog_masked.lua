-- The idle watchdog's report leaves the machine: a failed step that names
-- a logon ID the machine has seen shows it masked.
-- expect exit: 3
-- expect stderr: the last failed step: WinWait: timeout: no window [TITLE:*******] after 1 s

Quira.SetLogonId("QRT482K")
local QUIRADIALOG = Declare("QUIRA-VK.DLL", "QUIRADIALOG")
User(function()
  assert(WinWait("[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]", nil, 30))
  WinWait("QRT482K", nil, 1)  -- a person looking for the wrong thing
end)
QUIRADIALOG(MacroWindow(), "214 ARD 771", "ACME-1", "Microsoft Word", "6.0", 0, 0, 0)
