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
  request = downloadAsPerson(assert(WinWait(research, nil, 60)), "ACME-1", "Microsoft Word 6.0", "C:\\TEMP\\MENUDL")
end)
while not UserDone() do Sleep(100) end
Sleep(500)  -- Word takes its commands when it next waits

expect(request, "77 ARD 7", "the selection is the request")
local delivered = assert(FileRead("C:\\TEMP\\MENUDL.DOC"), "the target file was written")
expectIn(delivered, "The appeal is dismissed.", "the case's text")
expect(Doc.Text(), delivered, "Word's active document is the delivered file")
Print("word menu download: ok")
