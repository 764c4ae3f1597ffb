-- The person at WordPerfect for the shipped WordPerfect macro's test: run
-- as a prelude in WordPerfect's task before the macro, after
-- host/tests/scripts/lib/citation_person.lua. The person types
-- the citation into WordPerfect's document, selects it with Shift and the
-- arrows (the macro takes the selection as its request), and when the
-- research dialog opens types the client, picks QUIRASEE and Retrieve.
-- The macro variables are empty before the bridge loads SHWIN20.DLL.

local wp = MacroWindow()
assert(WinGetClass(wp) == "WordPerfect", "the macro runs in WordPerfect, not " .. tostring(WinGetClass(wp)))
assert(MacroVariable("WPTmpVar1") == nil, "a macro variable before the bridge loaded SHWIN20.DLL")
Doc.Insert("Compare 214 ARD 771")
User(function()
  WinActivate(wp)
  Send("+{LEFT 11}")
  retrieveWithQuirasee("HLC-01")
end)
while Doc.Selection() == "" do Sleep(50) end
