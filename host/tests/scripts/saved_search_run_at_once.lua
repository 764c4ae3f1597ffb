-- A caller hands the research dialog a saved search to run at once
-- (opening argument 7, a Boolean value behind "I|"): without the
-- saved-search list showing and without a person's hand, the dialog turns
-- to the Boolean page, applies the search and runs it; it is not saved,
-- though SaveSearchMode 0 saves every search that runs by hand. Behind
-- "U|" the same search runs at once as a Folio VIEWS Update Infobase
-- search, without choosing a library; behind "B|" it is only applied, and
-- the dialog waits for the person to press Search.
-- run options: --prelude @HERE@/lib/session_checks.lua
-- expect stdout: saved search run at once: ok

local kReplay, kSearchSubmitted = 7, 3
IniWrite("QUIRA-VK.INI", "OPTIONS", "SaveSearchMode", "0")
IniWrite("QUIRA-VK.INI", "OPTIONS", "DefaultTab", "0")
Quira.SetLogonId("QMV100A")

local saved = "I|Jan 10 1996|BRIEF-7|ARDLAW;CASES|1;1985;|0|RIPARIAN"
local result = Call("QUIRA-VK.DLL", "QUIRADIALOG", MacroWindow(), saved, "SMITH", "Microsoft Word", "6.0", kReplay, 0, 0)
expect(result, kSearchSubmitted, "QUIRADIALOG with the saved search")
local commands = {}
for _, e in ipairs(Quira.Transcript()) do
  if e.kind == "execute" then commands[#commands + 1] = e.data end
end
-- The Boolean page's request, source, dates and view, and the saved client.
expect(commands[#commands], "[EXECUTE(.ns;.BO;RIPARIAN AND DATE > 1985;.ci)]", "the search sent")
expect(commands[#commands - 1], "[EXECUTE(.cl;ARDLAW;CASES)]", "the library and file chosen")
expect(IniRead("QUIRA-VK.INI", "OPTIONS", "LastClient", ""), "BRIEF-7", "the client the search ran for")
local state = WinGetState("QUIRA-MERVA Research Software Version 4.0")
expect(state.active and state.maximized, true, "the research client in front, maximised")
expect(#IniReadSection("QUIRA-VK.INI", "SavedSearchList"), 0, "saved searches")
expect(#Events("msgbox"), 0, "message boxes")
expect(WinExists("[CLASS:#32770; TITLE:Select Saved Search]"), false, "the saved-search list")
-- "U|": run at once in the update form.
Quira.ClearTranscript()
local update = "U|Jan 10 1996|BRIEF-7|ARDLAW;CASES|0;;|0|RIPARIAN"
result = Call("QUIRA-VK.DLL", "QUIRADIALOG", MacroWindow(), update, "SMITH", "Microsoft Word", "6.0", kReplay, 0, 0)
expect(result, kSearchSubmitted, "QUIRADIALOG with the saved Update Infobase search")
commands = {}
for _, e in ipairs(Quira.Transcript()) do
  if e.kind == "execute" then commands[#commands + 1] = e.data end
end
expect(table.concat(commands, " "), "[EXECUTE(=CL;.BO;=CU:ARDLAW:CASES:RIPARIAN;.ci)]", "the commands of the update search")

-- "B|": applied, not run.
Quira.ClearTranscript()
local seen = {}
User(function()
  local dialog = assert(WinWait("[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]"))
  seen.booleanShown = ControlCommand(dialog, 904, "IsVisible")
  seen.request = ControlGetText(dialog, 904)
  seen.source = ControlGetText(dialog, 1015)
  seen.client = ControlGetText(dialog, 112)
  seen.date = ControlCommand(dialog, 959, "GetCurrentSelection")
  seen.firstDate = ControlGetText(dialog, 960)
  seen.view = ControlCommand(dialog, 954, "GetCurrentSelection")
  seen.search = ControlCommand(dialog, 201, "IsEnabled")
  ControlClick(dialog, 2)
end)
local plain = "B|Jan 10 1996|BRIEF-9|ARDLAW;CODE|1;1990;|1|WATER"
result = Call("QUIRA-VK.DLL", "QUIRADIALOG", MacroWindow(), plain, "SMITH", "Microsoft Word", "6.0", kReplay, 0, 0)
Sleep(100)
expect(UserDone(), true, "the user of the applied search finished")
expect(result, 0, "Cancel after the applied search")
expect(table.concat({tostring(seen.booleanShown), seen.request, seen.source, seen.client, seen.date, seen.firstDate,
                     seen.view, tostring(seen.search)}, "|"),
       "true|WATER|ARDLAW;CODE|BRIEF-9|Date After|1990|FULL|true", "the Boolean page as applied")
-- The session asks a running client's status as it starts; the applied
-- search sends nothing.
local sent = 0
for _, e in ipairs(Quira.Transcript()) do
  if e.kind == "execute" then sent = sent + 1 end
end
expect(sent, 0, "commands sent for the applied search")
expect(#IniReadSection("QUIRA-VK.INI", "SavedSearchList"), 0, "saved searches at the end")
expectNothingLeft()
Print("saved search run at once: ok")
