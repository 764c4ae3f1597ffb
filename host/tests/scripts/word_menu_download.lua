-- QUIRA-MERVA > Download to Application... in Word: the template's macro
-- QDOWNLD opens the research dialog with the selected citation, and the
-- case the person retrieves is delivered through QUIRADOWNLOADTOAPP into
-- the target file, which Word opens.
-- run options: --prelude @HERE@/lib/retrieval_session.lua
-- expect stdout: download to application: QUIRADOWNLOADTOAPP answered
-- expect stdout: word menu download: ok

useDeliveryCorpus()

local word = MacroWindow()
Doc.Insert("See 77 ARD 7")
local request
User(function()
  WinActivate(word)
  Send("+{LEFT 8}")
  WinMenuSelectItem(word, "QUIRA-&MERVA", "&Download to Application...")
  local dialog = assert(WinWait(research, nil, 60))
  request = ControlGetText(dialog, 114)
  ControlSetText(dialog, 112, "ACME-1")
  chooseServices(dialog, false, false, true)
  assert(ControlCommand(dialog, 125, "SelectString", "Microsoft Word 6.0"))
  ControlClick(dialog, 200)
  ControlClick(assert(WinWait("Save this Search?", nil, 10)), 1051)
  local file = assert(WinWait("[CLASS:#32770; TITLE:Enter Filename for ]", nil, 60))
  ControlSetText(file, 1152, "C:\\TEMP\\MENUDL")
  ControlClick(file, 1)
  assert(WinWaitClose(file, nil, 10))
end)
while not UserDone() do Sleep(100) end
Sleep(500)  -- Word takes its commands when it next waits

expect(request, "77 ARD 7", "the selection is the request")
local delivered = assert(FileRead("C:\\TEMP\\MENUDL.DOC"), "the target file was written")
expectIn(delivered, "The appeal is dismissed.", "the case's text")
expect(Doc.Text(), delivered, "Word's active document is the delivered file")
Print("word menu download: ok")
