-- Deleting in "Select Saved Search", opened by the research dialog's
-- Search List... button: D&elete asks first (No keeps the search); Yes on
-- the last of three lines removes it from the list and from QUIRA-VK.INI and
-- selects the new last line, which the dialog then shows. OK applies that
-- search to the research dialog.
-- run options: --prelude @HERE@/lib/session_checks.lua
-- expect stdout: saved search delete last: ok

local QUIRADIALOG = Declare("QUIRA-VK.DLL", "QUIRADIALOG")
local research = "[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]"
local listTitle = "[CLASS:#32770; TITLE:Select Saved Search]"
local file, section = "QUIRA-VK.INI", "SavedSearchList"
IniWrite(file, section, "RIPARIAN", "B|Jan 10 1996|BRIEF-7|ARDLAW;CASES|0;;|0|RIPARIAN")
IniWrite(file, section, "WATER", "F|Jan 11 1996|BRIEF-8|ARDLAW;CODE|0;;|3|WATER RIGHTS|MILL|12")
IniWrite(file, section, "QUIRACITE(214 ARD 771)", "X|Jan 12 1996|BRIEF-9|ARDLAW;CASES|0;;|1|214 ARD 771|RIPARIAN")

local seen = {}
User(function()
  local dialog = assert(WinWait(research))
  ControlClick(dialog, 1003)
  local list = assert(WinWait(listTitle))
  ControlCommand(list, 1517, "SetCurrentSelection", 2)
  seen.labelBefore = ControlGetText(list, 1054)
  ControlClick(list, 1510)
  local _, text = assert(MsgBoxAnswer("No"))
  seen.question = text
  seen.countAfterNo = ControlCommand(list, 1517, "GetCount")
  ControlClick(list, 1510)
  assert(MsgBoxAnswer("Yes"))
  seen.lines = ControlCommand(list, 1517, "GetList")
  seen.selected = ControlCommand(list, 1517, "GetCurrentSelection")
  seen.label = ControlGetText(list, 1054)
  seen.request = ControlGetText(list, 1004)
  seen.source = ControlCommand(list, 1512, "GetCurrentSelection")
  seen.client = ControlCommand(list, 1513, "GetCurrentSelection")
  seen.keysWhileOpen = #IniReadSection(file, section)
  ControlClick(list, 1)
  assert(WinWaitClose(listTitle))
  seen.prosaShown = ControlCommand(dialog, 903, "IsVisible")
  seen.prosaRequest = ControlGetText(dialog, 903)
  seen.mandatory = ControlGetText(dialog, 1021)
  seen.documents = ControlGetText(dialog, 1022)
  seen.clientField = ControlGetText(dialog, 112)
  seen.sourceField = ControlGetText(dialog, 1015)
  seen.view = ControlCommand(dialog, 954, "GetCurrentSelection")
  ControlClick(dialog, 2)
end)
local result = QUIRADIALOG(MacroWindow(), "", "SMITH", "Microsoft Word", "6.0", 2, 0, 0)
Sleep(100)
expect(UserDone(), true, "the user finished")
expect(result, 0, "Cancel in the research dialog")

expect(seen.labelBefore, "QUI&RACITE:", "the label for the QUIRACITE search")
expect(seen.question, "Are you sure you want to Delete this Search?", "the question")
expect(seen.countAfterNo, 3, "lines after No")
expect(table.concat(seen.lines, " | "), "RIPARIAN\tJan 10 1996 | WATER\tJan 11 1996", "the lines after Yes")
expect(seen.selected, "WATER\tJan 11 1996", "the line selected after deleting the last")
expect(seen.label, "&PROSA Search:", "the label shown for it")
expect(seen.request, "WATER RIGHTS", "the request shown for it")
expect(seen.source, "ARDLAW;CODE", "the source shown for it")
expect(seen.client, "BRIEF-8", "the client shown for it")
expect(seen.keysWhileOpen, 2, "entries in the file after Yes")
local boxes = Events("msgbox")
expect(#boxes, 2, "message boxes")
expect(boxes[2].caption, "QUIRA-MERVA Tessaline", "the question's caption")
expect(tonumber(boxes[2].answer), 6, "the second answer (Yes)")

expect(seen.prosaShown, true, "OK turns to the PROSA page")
expect(seen.prosaRequest, "WATER RIGHTS", "the PROSA request")
expect(seen.mandatory, "MILL", "the mandatory terms")
expect(seen.documents, "12", "the number of documents")
expect(seen.clientField, "BRIEF-8", "the client")
expect(seen.sourceField, "ARDLAW;CODE", "the source")
expect(seen.view, "WideKWIC", "the saved view")

local keys = {}
for _, entry in ipairs(IniReadSection(file, section)) do keys[#keys + 1] = entry.key end
expect(table.concat(keys, ","), "RIPARIAN,WATER", "the entries left in the file")
expectNothingLeft()
Print("saved search delete last: ok")
