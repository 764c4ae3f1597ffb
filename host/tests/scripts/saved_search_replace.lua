-- Saving a search automatically (SaveSearchMode 0) when its name is
-- already saved: the research dialog's Search shows "Save this Search?"
-- with the name and "A&utomatically" chosen; Save asks to replace the old
-- entry, No keeps the dialog open, Cancel goes back to the research dialog
-- with nothing run; Save and Yes replace the entry (moved to the end, dated
-- today) and the search runs.
-- run options: --date "2026-03-05 10:00:00"
-- run options: --prelude @HERE@/lib/session_checks.lua
-- expect stdout: saved search replace: ok

local QUIRADIALOG = Declare("QUIRA-VK.DLL", "QUIRADIALOG")
local research = "[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]"
local saveDialog = "[CLASS:#32770; TITLE:Save this Search?]"
local kBooleanPage, kSearchSubmitted, kCancelled = 2, 3, 0

IniWrite("QUIRA-VK.INI", "OPTIONS", "SaveSearchMode", "0")
IniWrite("QUIRA-VK.INI", "SavedSearchList", "RIPARIAN", "B|Jan 10 1996|OLD-1|ARDLAW;CODE|0;;|2|RIPARIAN")
IniWrite("QUIRA-VK.INI", "SavedSearchList", "WATER RIGHTS", "B|Jan 11 1996|OLD-1|ARDLAW;CODE|0;;|2|WATER RIGHTS")
Quira.SetLogonId("QMV100A")

local function fillBooleanSearch(dialog)
  ControlSetText(dialog, 1015, "ARDLAW;CASES")
  ControlSetText(dialog, 904, "RIPARIAN")
  ControlCommand(dialog, 954, "SelectString", "CITE")
end

-- First Search: Save, No to the replacement, then Cancel.
local first = {}
User(function()
  local dialog = assert(WinWait(research))
  fillBooleanSearch(dialog)
  ControlClick(dialog, 201)
  local save = assert(WinWait(saveDialog))
  first.name = ControlGetText(save, 1052)
  first.automatic = ControlCommand(save, 1048, "IsChecked")
  first.askEachTime = ControlCommand(save, 1049, "IsChecked")
  ControlClick(save, 1053)
  local _, text = assert(MsgBoxAnswer("No"))
  first.question = text
  first.stayed = WinExists(saveDialog)
  ControlClick(save, 2)
  assert(WinWaitClose(saveDialog))
  first.request = ControlGetText(dialog, 904)
  first.researchOpen = WinExists(research)
  ControlClick(dialog, 2)
end)
local result = QUIRADIALOG(MacroWindow(), "", "BRIEF-7", "Microsoft Word", "6.0", kBooleanPage, 0, 0)
Sleep(100)
expect(UserDone(), true, "the first user finished")
expect(result, kCancelled, "the research dialog after Cancel")
expect(first.name, "RIPARIAN", "the proposed name")
expect(first.automatic, true, "A&utomatically with SaveSearchMode 0")
expect(first.askEachTime, false, "As&k each time with SaveSearchMode 0")
expect(first.question, "Saved search <RIPARIAN> already exists, replace it?", "the question")
expect(first.stayed, true, "No keeps \"Save this Search?\" open")
expect(first.researchOpen, true, "Cancel goes back to the research dialog")
expect(first.request, "RIPARIAN", "the request after Cancel")
local question = Events("msgbox")[1]
expect(question.caption, "QUIRA-MERVA Tessaline", "the question's caption")
expect(tonumber(question.answer), 7, "the answer logged (No)")
expect(#Quira.Transcript(), 0, "transactions with the research client after Cancel")
expect(IniRead("QUIRA-VK.INI", "SavedSearchList", "RIPARIAN", ""), "B|Jan 10 1996|OLD-1|ARDLAW;CODE|0;;|2|RIPARIAN",
       "the saved search after No")
expect(IniRead("QUIRA-VK.INI", "OPTIONS", "SaveSearchMode", ""), "0", "SaveSearchMode after Cancel")

-- Second Search: Save and Yes replace the entry, and the search runs.
ClearEvents()
User(function()
  local dialog = assert(WinWait(research))
  fillBooleanSearch(dialog)
  ControlClick(dialog, 201)
  local save = assert(WinWait(saveDialog))
  ControlClick(save, 1053)
  assert(MsgBoxAnswer("Yes"))
end)
result = QUIRADIALOG(MacroWindow(), "", "BRIEF-7", "Microsoft Word", "6.0", kBooleanPage, 0, 0)
Sleep(100)
expect(UserDone(), true, "the second user finished")
expect(result, kSearchSubmitted, "the research dialog after Save")
local entries = IniReadSection("QUIRA-VK.INI", "SavedSearchList")
expect(#entries, 2, "saved searches after the replacement")
expect(entries[1].key, "WATER RIGHTS", "the older entry comes first")
expect(entries[2].key, "RIPARIAN", "the replaced entry")
expect(entries[2].value, "B|Mar 05 2026|BRIEF-7|ARDLAW;CASES|1;;|0|RIPARIAN", "the replaced entry's value")
local commands = {}
for _, e in ipairs(Quira.Transcript()) do
  if e.kind == "execute" then commands[#commands + 1] = e.data end
end
expect(commands[#commands], "[EXECUTE(.ns;.BO;RIPARIAN;.ci)]", "the search sent")
expectNothingLeft()
Print("saved search replace: ok")
