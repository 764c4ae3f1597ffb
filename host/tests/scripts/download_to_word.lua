-- A citation check whose documents the system delivers itself: the user
-- picks QUIRASEE and Word 6.0 in the research dialog, QUIRADOWNLOADTOAPP
-- collects the case into a temporary file, asks where to keep it ("Enter
-- Filename for ..."), copies it there and has Word open it over DDE; the
-- session is then over and no temporary file is left. A second run whose
-- file dialog is cancelled delivers nothing.
-- run options: --prelude @HERE@/lib/retrieval_session.lua
-- expect stdout: download to word: ok

QUIRADOWNLOADTOAPP = Declare("QUIRA-VK.DLL", "QUIRADOWNLOADTOAPP")

useDeliveryCorpus()
local before = baseline()

-- One run: the user works the research dialog and then answers the file
-- dialog with `target` (Cancel when nil); the delivery's result.
local function deliver(target)
  local asked
  User(function()
    local dialog = assert(WinWait(research, nil, 30))
    chooseServices(dialog, false, false, true)
    assert(ControlCommand(dialog, 125, "SelectString", "Microsoft Word 6.0"))
    ControlClick(dialog, 200)
    ControlClick(assert(WinWait("Save this Search?", nil, 10)), 1051)
    local file = assert(WinWait("[CLASS:#32770; TITLE:Enter Filename for ]", nil, 60))
    asked = WinGetTitle(file)
    if target then
      ControlSetText(file, 1152, target)
      ControlClick(file, 1)
    else
      ControlClick(file, 2)
    end
    assert(WinWaitClose(file, nil, 10))
  end)
  expect(QUIRADIALOG(caller, "77 ARD 7", "ACME-1", "Microsoft Word", "6.0", 0, 0, 0), kRetrievalReady,
         "QUIRADIALOG of 77 ARD 7")
  local result = QUIRADOWNLOADTOAPP(caller)
  for _ = 1, 20 do
    if UserDone() then break end
    Sleep(100)
  end
  expect(UserDone(), true, "the user finished")
  return result, asked
end

-- The case goes into C:\TEMP\CORRIN.DOC, which Word opens as its active
-- document.
ClearEvents()
local result, asked = deliver("C:\\TEMP\\CORRIN")
expect(result, 0, "QUIRADOWNLOADTOAPP")
expect(asked, "Enter Filename for QUIRASEE [77 ARD 7] - Document 1", "the file dialog's title")
expect(QUIRAINFO(caller, 1), "", "the session has ended")
Sleep(500)  -- Word takes its commands when it next waits
local delivered = FileRead("C:\\TEMP\\CORRIN.DOC")
assert(delivered, "the target file was written")
expectIn(delivered, "     77 ARD 7\r\n", "the case's citation line")
expectIn(delivered, "The appeal is dismissed.\r\nCosts follow the event.\r\n", "the case's text")
expect(Doc.Text(), delivered, "Word's active document is the delivered file")
expect(WinGetTitle(caller), "Microsoft Word - CORRIN.DOC", "Word's title")
expect(WinGetState(caller).maximized, true, "Word is brought up maximised")
local opened = 0
for _, e in ipairs(Events("dde")) do
  for _, v in pairs(e) do
    if v == "[FileOpen(\"C:\\TEMP\\CORRIN.DOC\",0)]" then opened = opened + 1 end
  end
end
expect(opened > 0, true, "Word was sent FileOpen of the target")
expect(FileExists("C:\\TEMP\\2"), false, "the temporary file is gone")
expect(#messageBoxes(), 0, "message boxes of the delivery")
expectNothingLeft(before, "after the delivery")

-- Cancelling the file dialog delivers nothing and removes the temporary
-- file all the same.
ClearEvents()
result = deliver(nil)
expect(result, 0, "QUIRADOWNLOADTOAPP after Cancel")
expect(QUIRAINFO(caller, 1), "", "the session has ended after Cancel")
expect(FileExists("C:\\TEMP\\3"), false, "the second temporary file is gone")
expect(WinGetTitle(caller), "Microsoft Word - CORRIN.DOC", "Word opened nothing more")
expectNothingLeft(before, "after the cancelled delivery")
Print("download to word: ok")
