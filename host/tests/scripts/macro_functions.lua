-- A macro in Word uses the library's helper functions as the shipped macros
-- do: it lists the briefs of a folder, keeps its settings in a
-- configuration file, finds Word's window and the research client's,
-- shapes texts for its dialogs, and lets the user pick a brief in the Open
-- dialog, which starts in the folder the last pick came from.
-- expect stdout: macro_functions: ok

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end

local lib = "QUIRA-VK.DLL"
local getFiles = Declare(lib, "DGETFILES")
local fileName = Declare(lib, "DGETFILENAMES")
local iniText = Declare(lib, "DGETINITEXT")
local setIniText = Declare(lib, "DSETINITEXT")
local appWindow = Declare(lib, "DGETAPPWINDOW")
local lobster = Declare(lib, "DLOBSTER")
local browse = Declare(lib, "DCOMMDLGBROWSE")

-- The briefs of a folder, in the order found.
DirCreate("C:\\BRIEFS")
FileWrite("C:\\BRIEFS\\SMITH.DOC", "Smith v. Jones")
FileWrite("C:\\BRIEFS\\JONES.DOC", "Jones v. Smith")
FileWrite("C:\\BRIEFS\\NOTES.TXT", "notes")
expect(getFiles("C:\\BRIEFS\\*.DOC"), 2, "DGETFILES of the briefs")
expect(fileName(1), "C:\\BRIEFS\\JONES.DOC", "the first brief")
expect(fileName(2), "C:\\BRIEFS\\SMITH.DOC", "the second brief")
expect(fileName(3), "", "past the last brief")
expect(fileName(-1), "", "freeing the list")
expect(fileName(1), "", "the list is gone")
expect(getFiles("C:\\BRIEFS\\*.WPD"), 0, "a pattern nothing matches")

-- The macro's settings.
local settings = "C:\\BRIEFS\\BRIEFS.INI"
IniWrite(settings, "Macro", "Folder", "C:\\BRIEFS")
expect(iniText("Macro", "Folder", settings), "C:\\BRIEFS", "DGETINITEXT of a value")
expect(iniText("Macro", "Missing", settings), "", "a missing key")
expect(setIniText("Macro", "Last", settings, "SMITH.DOC") ~= 0, true, "DSETINITEXT")
expect(IniRead(settings, "Macro", "Last"), "SMITH.DOC", "the value in the file")
expect(iniText("Macro", nil, settings), "Folder|Last|", "the section's key names")
expect(Call(lib, "DGETINITEXT", "Options", "SaveSearchMode", "QUIRA-VK.INI"), "1",
       "the system's own file by its bare name")

-- Windows by the beginning of their titles, or a part of them.
expect(appWindow("Microsoft Word*"), "Microsoft Word - Document1", "Word's own window")
expect(appWindow("*Document1"), "Microsoft Word - Document1", "a part of its title")
expect(appWindow("QUIRA-MERVA*"), "", "the research client before it runs")
expect(Run("C:\\QUIRA\\QUIRA.EXE") > 31, true, "starting the research client")
assert(WinWait("QUIRA-MERVA Research Software", nil, 5))
expect(appWindow("QUIRA-MERVA*"), "QUIRA-MERVA Research Software Version 4.0", "the research client's window")
expect(appWindow("*research software"), "QUIRA-MERVA Research Software Version 4.0", "without regard to case")
WinClose("QUIRA-MERVA Research Software")
assert(WinWaitClose("QUIRA-MERVA Research Software", nil, 5))

-- Texts shaped for the macro's dialogs.
local folder = iniText("Macro", "Folder", settings)
expect(lobster(folder, 1), "C:\\BRIEFS\\", "a folder ending in a backslash")
expect(lobster("C:\\", 2), "C:\\", "a drive's root keeps its backslash")
expect(lobster("&Smith & Jones", 3), "&&Smith && Jones", "ampersands for a label")
expect(lobster(" yes ", 10), "yes", "blanks trimmed")
expect(lobster(lobster(" yes ", 10), 5), "Y", "a yes")
expect(lobster("temp", 9), "C:\\TEMP", "an environment variable")
expect(Call(lib, "DINSTR", 1, "Smith v. Jones", "V. j"), 7, "DINSTR")
expect(Call(lib, "DLASTCHAR", "C:\\BRIEFS\\SMITH.DOC", "\\"), 10, "DLASTCHAR")
expect(Call(lib, "DCHARTYPE", "A1"), 3, "DCHARTYPE")
expect(Call(lib, "DCHAR", 65), "A", "DCHAR")
expect(Call(lib, "DWINDIR", 1), "C:\\WINDOWS", "DWINDIR")
expect(Call(lib, "DDLLVERSION"), "QUIRA-MERVA Tessaline Version 4.0", "DDLLVERSION")

-- The user picks a brief; the next dialog starts in its folder; then the
-- user cancels.
local filter = "Briefs (*.DOC)|*.DOC|All files (*.*)|*.*|"
local seen = {}
User(function()
  local dialog = assert(WinWaitActive("[CLASS:#32770; TITLE:Choose a brief]"))
  seen.type = ControlCommand(dialog, 1136, "GetCurrentSelection")
  assert(ControlSetText(dialog, 1152, "C:\\BRIEFS\\SMITH.DOC"))
  assert(ControlClick(dialog, 1))
  assert(WinWaitClose(dialog, nil, 5))

  dialog = assert(WinWaitActive("[CLASS:#32770; TITLE:Choose a brief]"))
  seen.listed = ControlCommand(dialog, 1120, "GetList")
  assert(ControlSetText(dialog, 1152, "JONES.DOC"))
  assert(ControlClick(dialog, 1))
  assert(WinWaitClose(dialog, nil, 5))

  dialog = assert(WinWaitActive("[CLASS:#32770; TITLE:Choose a brief]"))
  assert(ControlClick(dialog, 2))
end)
local chosen, path = browse(filter, 1, "Choose a brief", 256, 256)
expect(chosen, -1, "a brief was chosen")
expect(path, "C:\\BRIEFS\\SMITH.DOC", "its path")
chosen, path = browse(filter, 1, "Choose a brief", 256, 256)
expect(chosen, -1, "a second brief was chosen")
expect(path, "C:\\BRIEFS\\JONES.DOC", "a bare name in the folder of the last pick")
chosen, path = browse(filter, 1, "Choose a brief", 256, 256)
expect(chosen, 0, "Cancel")
expect(path, "", "nothing comes back on Cancel")
while not UserDone() do Sleep(50) end
expect(seen.type, "Briefs (*.DOC)", "the first type of the filter")
expect(#seen.listed, 2, "the second dialog lists the folder's briefs")
expect(WinGetState(MacroWindow()).enabled, true, "Word is usable again")
Print("macro_functions: ok")
