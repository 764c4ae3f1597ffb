-- Research started from outside a word processor: the launcher TSLLINK,
-- started with a citation as the toolbar starts it, makes sure the toolbar
-- and the research client run, opens the research dialog, and delivers the
-- downloaded case into Word through QUIRADOWNLOADTOAPP; then it ends.
-- run options: --prelude @HERE@/lib/retrieval_session.lua
-- expect stdout: launcher download: ok

useDeliveryCorpus()

local asked
User(function()
  local dialog = assert(WinWait(research, nil, 60))
  expect(ControlGetText(dialog, 114), "77 ARD 7", "the launcher's command line is the request")
  ControlSetText(dialog, 112, "ACME-1")
  chooseServices(dialog, false, false, true)
  assert(ControlCommand(dialog, 125, "SelectString", "Microsoft Word 6.0"))
  ControlClick(dialog, 200)
  ControlClick(assert(WinWait("Save this Search?", nil, 10)), 1051)
  local file = assert(WinWait("[CLASS:#32770; TITLE:Enter Filename for ]", nil, 60))
  asked = WinGetTitle(file)
  ControlSetText(file, 1152, "C:\\TEMP\\CORRIN")
  ControlClick(file, 1)
  assert(WinWaitClose(file, nil, 10))
end)

expect(Run("C:\\QUIRA\\TSLLINK.EXE 77 ARD 7") >= 32, true, "the launcher starts")
for _ = 1, 600 do
  if not ModuleExists("TSLLINK") and UserDone() then break end
  Sleep(100)
end
expect(ModuleExists("TSLLINK"), false, "the launcher has ended")
expect(UserDone(), true, "the user finished")
expect(ModuleExists("QUIRABAR"), true, "the toolbar runs")
expect(asked, "Enter Filename for QUIRASEE [77 ARD 7] - Document 1", "the file dialog's title")
Sleep(500)  -- Word takes its commands when it next waits
local delivered = assert(FileRead("C:\\TEMP\\CORRIN.DOC"), "the target file was written")
expectIn(delivered, "The appeal is dismissed.\r\nCosts follow the event.\r\n", "the case's text")
expect(Doc.Text(), delivered, "Word's active document is the delivered file")
Print("launcher download: ok")
