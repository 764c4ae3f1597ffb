-- The name "Save this Search?" proposes for a Boolean request of 40
-- characters: its first 30 characters and "..." (33 in all, the most the
-- name field takes). Saved under that name, the search is listed by it.
-- run options: --date "2026-03-05 10:00:00"
-- run options: --prelude @HERE@/lib/session_checks.lua
-- expect stdout: saved search long name: ok

local QUIRADIALOG = Declare("QUIRA-VK.DLL", "QUIRADIALOG")
local research = "[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]"
local saveDialog = "[CLASS:#32770; TITLE:Save this Search?]"
local kBooleanPage, kSearchSubmitted, kCancelled = 2, 3, 0

local request = "RIPARIAN W/5 WATER AND RIGHTS OR USAGE Z"
expect(#request, 40, "the request's length")
local proposed = request:sub(1, 30) .. "..."

IniWrite("QUIRA-VK.INI", "OPTIONS", "SaveSearchMode", "1")
Quira.SetLogonId("QMV100A")

-- Cancel first: nothing is saved and the research dialog stays as typed.
local seen = {}
User(function()
  local dialog = assert(WinWait(research))
  ControlSetText(dialog, 1015, "ARDLAW;CASES")
  ControlSetText(dialog, 904, request)
  ControlClick(dialog, 201)
  local save = assert(WinWait(saveDialog))
  seen.name = ControlGetText(save, 1052)
  seen.askEachTime = ControlCommand(save, 1049, "IsChecked")
  seen.saveEnabled = ControlCommand(save, 1053, "IsEnabled")
  ControlClick(save, 2)
  assert(WinWaitClose(saveDialog))
  seen.request = ControlGetText(dialog, 904)
  -- Then Save under the proposed name.
  ControlClick(dialog, 201)
  save = assert(WinWait(saveDialog))
  ControlClick(save, 1053)
end)
local result = QUIRADIALOG(MacroWindow(), "", "BRIEF-7", "Microsoft Word", "6.0", kBooleanPage, 0, 0)
Sleep(100)
expect(UserDone(), true, "the user finished")
expect(seen.name, proposed, "the proposed name")
expect(seen.askEachTime, true, "As&k each time with SaveSearchMode 1")
expect(seen.saveEnabled, true, "&Save with a name")
expect(seen.request, request, "the request after Cancel")
expect(result, kSearchSubmitted, "the research dialog after Save")
expect(#Events("msgbox"), 0, "message boxes")

local entries = IniReadSection("QUIRA-VK.INI", "SavedSearchList")
expect(#entries, 1, "saved searches")
expect(entries[1].key, proposed, "the saved name")
expect(entries[1].value, "B|Mar 05 2026|BRIEF-7|ARDLAW;CASES|1;;|2|" .. request, "the saved value")

-- The list shows the search by that name.
local listed
User(function()
  local list = assert(WinWait("[CLASS:#32770; TITLE:Select Saved Search]"))
  listed = ControlCommand(list, 1517, "GetList")
  ControlClick(list, 2)
end)
expect(QUIRADIALOG(MacroWindow(), "", "BRIEF-7", "Microsoft Word", "6.0", 5, 0, 0), kCancelled, "Close at the start")
Sleep(100)
expect(UserDone(), true, "the list user finished")
expect(#listed, 1, "lines of the list")
expect(listed[1], proposed .. "\tMar 05 2026", "the list's line")
expectNothingLeft()
Print("saved search long name: ok")
