-- A person in WordPerfect 6.1 selects a citation and plays the shipped
-- macro QCITE from Tools > Macro...: it runs in WordPerfect's task, goes
-- through the WordPerfect bridge (the request comes back in WPTmpVar1) and
-- pastes the retrieved case into a new WordPerfect document.
-- run options: --in wordperfect61
-- expect stdout: WordPerfect citation check: WPTmpVar1 "214 ARD 771"
-- expect stdout: wordperfect menu macro: ok

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end

IniWrite("QUIRA-VK.INI", "OPTIONS", "SaveSearchMode", "2")
IniWrite("QUIRA-VK.INI", "OPTIONS", "PageThreshhold", "25")
Quira.SetLogonId("QMV100A")

local wp = MacroWindow()
Doc.Insert("Compare 214 ARD 771")
User(function()
  WinActivate(wp)
  Send("+{LEFT 11}")
  WinMenuSelectItem(wp, "&Tools", "&Macro...")
  local chooser = assert(WinWait("[CLASS:#32770; TITLE:Macro]", nil, 10))
  expect(ControlGetText(chooser, 101), "QCITE", "the macro offered first")
  ControlClick(chooser, 1)
  local dialog = assert(WinWait("[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]", nil, 30))
  for _ = 1, 100 do
    if ControlCommand(dialog, 104, "IsVisible") then break end
    Sleep(50)
  end
  ControlSetText(dialog, 112, "HLC-01")
  ControlCommand(dialog, 104, "Check")
  ControlClick(dialog, 200)
end)
-- The macro runs inside this wait, as WordPerfect dispatches the command.
while not UserDone() do Sleep(100) end

local text = Doc.Text()
assert(text:find("214 ARD 771", 1, true), "the case reached WordPerfect")
assert(not text:find("Compare", 1, true), "in a document of its own")
Print("wordperfect menu macro: ok")
