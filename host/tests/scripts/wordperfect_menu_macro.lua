-- A person in WordPerfect 6.1 selects a citation and plays the shipped
-- macro QCITE from Tools > Macro...: it runs in WordPerfect's task, goes
-- through the WordPerfect bridge (the request comes back in WPTmpVar1) and
-- pastes the retrieved case into a new WordPerfect document.
-- run options: --in wordperfect61 --prelude @HERE@/lib/citation_person.lua
-- expect stdout: WordPerfect citation check: WPTmpVar1 "214 ARD 771"
-- expect stdout: wordperfect menu macro: ok

local wp = MacroWindow()
Doc.Insert("Compare 214 ARD 771")
User(function()
  WinActivate(wp)
  Send("+{LEFT 11}")
  WinMenuSelectItem(wp, "&Tools", "&Macro...")
  local chooser = assert(WinWait("[CLASS:#32770; TITLE:Macro]", nil, 10))
  expect(ControlGetText(chooser, 101), "QCITE", "the macro offered first")
  ControlClick(chooser, 1)
  retrieveWithQuirasee("HLC-01")
end)
-- The macro runs inside this wait, as WordPerfect dispatches the command.
while not UserDone() do Sleep(100) end

local text = Doc.Text()
assert(text:find("214 ARD 771", 1, true), "the case reached WordPerfect")
assert(not text:find("Compare", 1, true), "in a document of its own")
Print("wordperfect menu macro: ok")
