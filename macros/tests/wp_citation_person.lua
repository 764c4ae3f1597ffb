-- The person at WordPerfect for the shipped WordPerfect macro's test: run
-- as a prelude in WordPerfect's task before the macro. The person types
-- the citation into WordPerfect's document, selects it with Shift and the
-- arrows (the macro takes the selection as its request), and when the
-- research dialog opens types the client, picks QUIRASEE and Retrieve.
-- The macro variables are empty before the bridge loads SHWIN20.DLL.

IniWrite("QUIRA-VK.INI", "OPTIONS", "SaveSearchMode", "2")
IniWrite("QUIRA-VK.INI", "OPTIONS", "PageThreshhold", "25")
Quira.SetLogonId("QMV100A")

local wp = MacroWindow()
assert(WinGetClass(wp) == "WordPerfect", "the macro runs in WordPerfect, not " .. tostring(WinGetClass(wp)))
assert(MacroVariable("WPTmpVar1") == nil, "a macro variable before the bridge loaded SHWIN20.DLL")
Doc.Insert("Compare 214 ARD 771")
User(function()
  WinActivate(wp)
  Send("+{LEFT 11}")
  local dialog = assert(WinWait("[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]"))
  for _ = 1, 100 do
    if ControlCommand(dialog, 104, "IsVisible") then break end
    Sleep(50)
  end
  ControlSetText(dialog, 112, "HLC-01")
  ControlCommand(dialog, 104, "Check")
  ControlClick(dialog, 200)
end)
while Doc.Selection() == "" do Sleep(50) end
