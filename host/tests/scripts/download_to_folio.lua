-- A citation check delivered into Folio VIEWS: Folio VIEWS runs with its
-- extension and a writable infobase, the user picks VIEWS 3.1 and appending
-- in the research dialog, and QUIRADOWNLOADTOAPP collects the case into a
-- temporary file and imports it through the extension's QuiraFolioImport
-- into the active infobase, then ends the session and removes the file.
-- run options: --prelude @HERE@/lib/retrieval_session.lua
-- expect stdout: download to folio: ok

QUIRADOWNLOADTOAPP = Declare("QUIRA-VK.DLL", "QUIRADOWNLOADTOAPP")

useDeliveryCorpus()
FileWrite("C:\\VIEWS\\CASES.NFO",
  "FOLIO INFOBASE\r\nTitle: Cases of 1999\r\nAccess: writable\r\nText:\r\nEarlier case\r\n")
assert(Folio.Start("C:\\VIEWS\\CASES.NFO"))
local frame = assert(WinWait("[CLASS:FolioFrame; TITLE:Folio VIEWS]"))
local before = baseline()

User(function()
  local dialog = assert(WinWait(research, nil, 30))
  chooseServices(dialog, false, false, true)
  assert(ControlCommand(dialog, 125, "SelectString", "VIEWS 3.1"))
  ControlClick(dialog, 1007)
  ControlClick(dialog, 200)
  ControlClick(assert(WinWait("Save this Search?", nil, 10)), 1051)
end)
expect(QUIRADIALOG(caller, "77 ARD 7", "ACME-1", "Microsoft Word", "6.0", 0, 0, 0), kRetrievalReady,
       "QUIRADIALOG of 77 ARD 7")
expect(QUIRADOWNLOADTOAPP(caller), 0, "QUIRADOWNLOADTOAPP")
for _ = 1, 20 do
  if UserDone() then break end
  Sleep(100)
end
expect(UserDone(), true, "the user finished")
expect(QUIRAINFO(caller, 1), "", "the session has ended")
local text = Folio.Infobase("Cases of 1999").text
expectIn(text, "Earlier case\r\n", "the infobase keeps its text")
expectIn(text, "The appeal is dismissed.\r\nCosts follow the event.\r\n", "the case appended to the infobase")
local imported
for _, e in ipairs(Folio.Events()) do
  if e.what == "import" then imported = e.text end
end
expectIn(imported or "(no import)", "import \"C:\\TEMP\\2\" into \"Cases of 1999\"", "the import of the temporary file")
expect(FileExists("C:\\TEMP\\2"), false, "the temporary file is gone")
expect(#messageBoxes(), 0, "message boxes of the delivery")
expectNothingLeft(before, "after the delivery")
-- A new file for the case: the import asks for a new infobase, which the
-- user names.
ClearEvents()
local prompt
User(function()
  local dialog = assert(WinWait(research, nil, 30))
  chooseServices(dialog, false, false, true)
  assert(ControlCommand(dialog, 125, "SelectString", "VIEWS 3.1"))
  ControlClick(dialog, 1006)
  ControlClick(dialog, 200)
  ControlClick(assert(WinWait("Save this Search?", nil, 10)), 1051)
  local _, text = MsgBoxAnswer("OK", 60)
  prompt = text
  local named = assert(WinWait("[CLASS:#32770; TITLE:New Infobase]"))
  ControlSetText(named, 100, "Corrin v. Dale")
  ControlClick(named, 1)
end)
expect(QUIRADIALOG(caller, "77 ARD 7", "ACME-1", "Microsoft Word", "6.0", 0, 0, 0), kRetrievalReady,
       "QUIRADIALOG of 77 ARD 7, a new file")
expect(QUIRADOWNLOADTOAPP(caller), 0, "QUIRADOWNLOADTOAPP into a new infobase")
for _ = 1, 20 do
  if UserDone() then break end
  Sleep(100)
end
expect(UserDone(), true, "the user named the new infobase")
expect(prompt, "Enter filename for QUIRASEE [77 ARD 7] - Document 1", "the import's prompt")
expectIn(Folio.Infobase("Corrin v. Dale").text, "The appeal is dismissed.\r\n", "the new infobase holds the case")
expect(Folio.Infobase("Cases of 1999").text, text, "the first infobase is left as it was")
expect(FileExists("C:\\TEMP\\3"), false, "the second temporary file is gone")

WinClose(frame)
expect(WinWaitClose(frame, nil, 5), true, "Folio VIEWS closed")
Print("download to folio: ok")
