-- Research from the floating toolbar: the person selects a citation in
-- Word, clicks the toolbar's Research button, and the toolbar starts the
-- launcher TSLLINK with the selected citation as its request; the person
-- retrieves the case in the research dialog, and the download is delivered
-- into Word through QUIRADOWNLOADTOAPP.
-- run options: --prelude @HERE@/lib/retrieval_session.lua
-- expect stdout: toolbar research download: ok

useDeliveryCorpus()

local word = MacroWindow()
Doc.Insert("As decided in 77 ARD 7")
expect(Run("C:\\QUIRA\\QUIRABAR.EXE") >= 32, true, "the toolbar starts")
local bar = assert(WinWait("[CLASS:QuiraBar]", nil, 10))

local asked, request
User(function()
  WinActivate(word)
  Send("+{LEFT 8}")
  ControlClick(bar, 101)
  request, asked = downloadAsPerson(assert(WinWait(research, nil, 60)), "ACME-1", "Microsoft Word 6.0",
                                    "C:\\TEMP\\CORRIN")
end)

for _ = 1, 600 do
  if UserDone() and not ModuleExists("TSLLINK") then break end
  Sleep(100)
end
expect(UserDone(), true, "the user finished")
expect(ModuleExists("TSLLINK"), false, "the launcher has ended")
expect(request, "77 ARD 7", "the selection reached the research dialog as the request")
local started = {}
for _, e in ipairs(Events("exec")) do started[#started + 1] = e.commandline end
expect(count(started, "C:\\QUIRA\\TSLLINK.EXE 77 ARD 7"), 1, "the launcher's command line")
expect(asked, "Enter Filename for QUIRASEE [77 ARD 7] - Document 1", "the file dialog's title")
Sleep(500)  -- Word takes its commands when it next waits
local delivered = assert(FileRead("C:\\TEMP\\CORRIN.DOC"), "the target file was written")
expectIn(delivered, "The appeal is dismissed.", "the case's text")
expect(Doc.Text(), delivered, "Word's active document is the delivered file")
Print("toolbar research download: ok")
