-- What "Select Saved Search" lists when it opens at the start of the
-- research dialog (opening argument 5): a value of exactly 9 characters is
-- no saved search and is neither listed nor deleted; a value without a
-- client cannot be read and is deleted from QUIRA-VK.INI without a word;
-- the readable searches are listed in the section's order with their
-- clients and sources. Close then ends the research dialog with 0.
-- run options: --prelude @HERE@/lib/session_checks.lua
-- expect stdout: saved search list opening: ok

local QUIRADIALOG = Declare("QUIRA-VK.DLL", "QUIRADIALOG")
local listTitle = "[CLASS:#32770; TITLE:Select Saved Search]"

local nine = "B|ABCDEFG"
expect(#nine, 9, "the short value's length")
local file, section = "QUIRA-VK.INI", "SavedSearchList"
IniWrite(file, section, "RIPARIAN", "B|Jan 10 1996|BRIEF-7|ARDLAW;CASES|1;1985;|0|RIPARIAN")
IniWrite(file, section, "SHORT", nine)
IniWrite(file, section, "NO CLIENT", "B|Jan 11 1996||ARDLAW;CASES|0;;|2|WATER")
IniWrite(file, section, "Riru-Viva 214 ARD 771", "C|Jan 12 1996|SMITH|214 ARD 771|1||")

local seen = {}
User(function()
  local list = assert(WinWait(listTitle))
  seen.lines = ControlCommand(list, 1517, "GetList")
  seen.selected = ControlCommand(list, 1517, "GetCurrentSelection")
  seen.focus = ControlGetFocus(list)
  seen.clients = ControlCommand(list, 1513, "GetList")
  seen.sources = ControlCommand(list, 1512, "GetList")
  seen.request = ControlGetText(list, 1004)
  seen.date = ControlCommand(list, 959, "GetCurrentSelection")
  seen.firstDate = ControlGetText(list, 960)
  seen.deleteEnabled = ControlCommand(list, 1510, "IsEnabled")
  ControlClick(list, 2)
end)
local result = QUIRADIALOG(MacroWindow(), "", "SMITH", "Microsoft Word", "6.0", 5, 0, 0)
Sleep(100)
expect(UserDone(), true, "the user finished")
expect(result, 0, "Close in the list opened by opening argument 5")
expect(WinExists("[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]"), false, "the research dialog after Close")

expect(table.concat(seen.lines, " | "), "RIPARIAN\tJan 10 1996 | Riru-Viva 214 ARD 771\tJan 12 1996", "the lines")
expect(seen.selected, "RIPARIAN\tJan 10 1996", "the selected line")
expect(seen.focus, 1517, "the control with the focus")
expect(table.concat(seen.clients, ","), "BRIEF-7,SMITH", "the clients")
expect(table.concat(seen.sources, ","), "ARDLAW;CASES", "the sources")
expect(seen.request, "RIPARIAN", "the request shown")
expect(seen.date, "Date After", "the date choice shown")
expect(seen.firstDate, "1985", "the first date shown")
expect(seen.deleteEnabled, true, "D&elete with searches listed")
expect(#Events("msgbox"), 0, "message boxes")

local keys = {}
for _, entry in ipairs(IniReadSection(file, section)) do keys[#keys + 1] = entry.key end
expect(table.concat(keys, ","), "RIPARIAN,SHORT,Riru-Viva 214 ARD 771", "the entries left in the file")
expect(IniRead(file, section, "SHORT", ""), nine, "the short value")
expect(#Quira.Transcript(), 0, "transactions with the research client")
expectNothingLeft()
Print("saved search list opening: ok")
