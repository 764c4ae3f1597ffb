-- A person selects a citation in Word's document with Shift and the
-- arrows and chooses QUIRA-MERVA > Citation...: Word runs the template's
-- macro QCITE in its own task with the selection as the request, the
-- person picks QUIRASEE and Retrieve in the research dialog, and the case
-- arrives in a new document while the first one keeps its text.
-- expect stdout: screens delivered; QUIRADATA ended with 2
-- expect stdout: word menu citation: ok

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end

IniWrite("QUIRA-VK.INI", "OPTIONS", "SaveSearchMode", "2")
IniWrite("QUIRA-VK.INI", "OPTIONS", "PageThreshhold", "25")
Quira.SetLogonId("QMV100A")

local word = MacroWindow()
Doc.Insert("As held in 214 ARD 771")
local seen = {}
User(function()
  WinActivate(word)
  Send("+{LEFT 11}")
  WinMenuSelectItem(word, "QUIRA-&MERVA", "&Citation...")
  local dialog = assert(WinWait("[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]"))
  for _ = 1, 100 do
    if ControlCommand(dialog, 104, "IsVisible") then break end
    Sleep(50)
  end
  seen.request = ControlGetText(dialog, 114)
  ControlSetText(dialog, 112, "HLC-01")
  ControlCommand(dialog, 104, "Check")
  ControlClick(dialog, 200)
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
