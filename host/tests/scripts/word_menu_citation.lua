-- A person selects a citation in Word's document with Shift and the
-- arrows and chooses QUIRA-MERVA > Citation...: Word runs the template's
-- macro QCITE in its own task with the selection as the request, the
-- person picks QUIRASEE and Retrieve in the research dialog, and the case
-- arrives in a new document while the first one keeps its text.
-- run options: --prelude @HERE@/lib/citation_person.lua
-- expect stdout: screens delivered; QUIRADATA ended with 2
-- expect stdout: word menu citation: ok

local word = MacroWindow()
Doc.Insert("As held in 214 ARD 771")
local seen = {}
User(function()
  WinActivate(word)
  Send("+{LEFT 11}")
  WinMenuSelectItem(word, "QUIRA-&MERVA", "&Citation...")
  seen.request = retrieveWithQuirasee("HLC-01")
end)
-- The macro runs inside this wait, as Word dispatches the menu's command.
while not UserDone() do Sleep(100) end

expect(seen.request, "214 ARD 771", "the research dialog's citation")
local text = Doc.Text()
assert(text:find("214 ARD 771", 1, true), "the case reached the new document")
assert(not text:find("As held in", 1, true), "the case went into a document of its own")
expect(WinGetTitle(word), "Microsoft Word - Document2", "Word's title")
expect(Resources().hook, 0, "hooks")
Print("word menu citation: ok")
