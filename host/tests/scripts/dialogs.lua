-- A user answers a modal dialog and a message box while the macro's call
-- that opened them waits: Doc.Save() on a new document is Word's File Save,
-- which asks for the name in the Save As dialog, and the dialog asks
-- before it replaces a file. The user works the dialog's controls as a
-- person would; the event log lists the message box with its answer.
-- expect stdout: dialogs: ok

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end
local function contains(text, part, what)
  if not tostring(text):find(part, 1, true) then
    error(what .. ": \"" .. tostring(text) .. "\" lacks \"" .. part .. "\"", 2)
  end
end

FileWrite("C:\\TEMP\\REPORT.DOC", "the old report")
Doc.Insert("the new report")
local word = MacroWindow()

local seen = {}
User(function()
  local dialog = assert(WinWait("[CLASS:#32770; TITLE:Save As]"))
  seen.wordEnabled = WinGetState(word).enabled
  seen.types = ControlCommand(dialog, 1136, "GetList")
  seen.chosen = ControlCommand(dialog, 1136, "SelectString", "All")
  seen.selection = ControlCommand(dialog, 1136, "GetCurrentSelection")
  seen.readOnlyVisible = ControlCommand(dialog, 1040, "IsVisible")
  seen.checkHidden = {ControlCommand(dialog, 1040, "Check")}
  seen.clickHidden = {pcall(ControlClick, dialog, 1040)}
  seen.texts = WinGetText(dialog)
  seen.focusedCombo = ControlFocus(dialog, 1136) and ControlGetFocus(dialog)
  assert(ControlSetText(dialog, 1152, "C:\\TEMP\\report.d"))
  assert(ControlSend(dialog, 1152, "{END}oc"))
  seen.focusedName = ControlGetFocus(dialog)
  seen.typed = ControlGetText(dialog, 1152)
  assert(ControlClick(dialog, 1))
  seen.caption, seen.text = MsgBoxAnswer("Yes")
end)

local t = TimerInit()
expect(Doc.Save(), true, "Doc.Save through the Save As dialog")
Sleep(100)  -- the user's last step sees the box close, then ends
expect(UserDone(), true, "the user finished")
expect(seen.wordEnabled, false, "Word is disabled while its modal dialog is up")
expect(table.concat(seen.types, "|"), "Word Document (*.doc)|Text Only (*.txt)|All Files (*.*)", "the file types")
expect(seen.chosen, 2, "SelectString's position")
expect(seen.selection, "All Files (*.*)", "the chosen file type")
expect(seen.readOnlyVisible, false, "the hidden read-only box")
expect(seen.checkHidden[1], nil, "a command that acts on a hidden control")
expect(seen.checkHidden[2], "control 1040 is hidden", "its reason")
expect(seen.clickHidden[1], false, "a click on a hidden control fails")
contains(seen.clickHidden[2], "is hidden", "the click's error")
expect(seen.typed, "C:\\TEMP\\report.doc", "the name typed into the dialog")
expect(seen.focusedCombo, 1136, "ControlFocus and ControlGetFocus")
expect(seen.focusedName, 1152, "the focus after typing into the name")
contains(seen.texts, "Cancel", "WinGetText lists the dialog's controls")
expect(seen.caption, "Save As", "the message box's caption")
expect(seen.text, "C:\\TEMP\\report.doc already exists.\nDo you want to replace it?", "its text")
expect(FileRead("C:\\TEMP\\REPORT.DOC"), "the new report", "the replaced file")
expect(WinGetTitle(word), "Microsoft Word - REPORT.DOC", "the document took the file's name")
expect(WinGetState(word).enabled, true, "Word is enabled again")

local boxes = Events("msgbox")
expect(#boxes, 1, "message boxes in the event log")
expect(boxes[1].caption, "Save As", "the logged caption")
expect(boxes[1].text, seen.text, "the logged text")
expect(boxes[1].answer, "6", "the logged answer (IDYES)")
ClearEvents()
expect(#Events(), 0, "ClearEvents")

-- A person who cancels: the macro's call answers nil, "cancelled".
Doc.New()
User(function()
  local dialog = assert(WinWait("[CLASS:#32770; TITLE:Save As]"))
  ControlClick(dialog, 2)
end)
local saved, why = Doc.Save()
expect(saved, nil, "a cancelled Save As")
expect(why, "cancelled", "its reason")

-- Waiting for a message box that never comes, and misuse.
User(function()
  seen.late = {MsgBoxAnswer("OK", 1.5)}
end)
Sleep(2000)
expect(seen.late[1], nil, "MsgBoxAnswer without a box")
contains(seen.late[2], "timeout: no message box after 1.5 s", "its message")
local ok, err = pcall(MsgBoxAnswer, "Maybe")
expect(ok, false, "an unknown button")
contains(err, "dialogs.lua:89: MsgBoxAnswer: \"Maybe\" is none of OK, Cancel", "its message")
Print("dialogs: ok")
