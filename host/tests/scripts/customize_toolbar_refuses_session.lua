-- While the research client's own "QUIRA-MERVA Customize Toolbar" dialog
-- is open (the person chose it from the client's Options menu), a research
-- session cannot start: QUIRADIALOG answers 2 at once and shows no
-- research dialog. Once the dialog is closed, the session starts again.
-- expect stdout: customize toolbar refuses session: ok

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end

local QUIRADIALOG = Declare("QUIRA-VK.DLL", "QUIRADIALOG")
local word = MacroWindow()
expect(Run("C:\\QUIRA\\QUIRA.EXE") >= 32, true, "the research client starts")
local client = assert(WinWait("[CLASS:QuiraFrame]", nil, 10))
local customize = "[CLASS:#32770; TITLE:QUIRA-MERVA Customize Toolbar]"

User(function() WinMenuSelectItem(client, "&Options", "Customize &Toolbar...") end)
assert(WinWait(customize, nil, 10))
expect(QUIRADIALOG(word, "214 ARD 771", "", "Microsoft Word", "6.0", 1, 0, 0), 2, "QUIRADIALOG while it is open")
expect(WinExists("[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]"), false, "no research dialog")

User(function() ControlClick(customize, 2) end)
assert(WinWaitClose(customize, nil, 10))
User(function() ControlClick(assert(WinWait("[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]", nil, 10)), 2) end)
expect(QUIRADIALOG(word, "214 ARD 771", "", "Microsoft Word", "6.0", 1, 0, 0), 0, "QUIRADIALOG once it closed")
Print("customize toolbar refuses session: ok")
