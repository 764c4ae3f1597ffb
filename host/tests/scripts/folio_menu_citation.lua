-- The road from Folio VIEWS: the user selects a citation in an infobase
-- and picks Citation Search... from the extension's menu "QU&IRA-MERVA".
-- The extension starts the research client and the toolbar, opens the
-- research dialog with the selection, and hands the download to the core
-- library's delivery, which imports the case into the active infobase
-- through QuiraFolioImport.
-- run options: --prelude @HERE@/lib/retrieval_session.lua
-- expect stdout: folio menu citation: ok

useDeliveryCorpus()

assert(FileWrite("C:\\VIEWS\\CASES.NFO",
  "FOLIO INFOBASE\r\nTitle: Cases of 1999\r\nAccess: writable\r\nText:\r\nSee 77 ARD 7 for costs."))
assert(Folio.Start("C:\\VIEWS\\CASES.NFO"))
local frame = assert(WinWait("[CLASS:FolioFrame; TITLE:Folio VIEWS]"))
assert(Folio.Select(4, 8))

local request, target
User(function()
  local dialog = assert(WinWait(research, nil, 60))
  request = ControlGetText(dialog, 114)
  target = ControlCommand(dialog, 125, "GetCurrentSelection")
  ControlSetText(dialog, 112, "ACME-1")
  chooseServices(dialog, false, false, true)
  ControlCommand(dialog, 1007, "Check")
  ControlClick(dialog, 200)
  ControlClick(assert(WinWait("Save this Search?", nil, 10)), 1051)
end)
WinActivate(frame)
Send("%ic")
for _ = 1, 600 do
  if UserDone() and (Folio.Infobase().text or ""):find("Costs follow the event.", 1, true) then break end
  Sleep(100)
end
expect(UserDone(), true, "the user finished")
expect(request, "77 ARD 7", "the research dialog got the selection")
expect(target, "VIEWS 3.1", "and offers Folio VIEWS as the target")
expect(ModuleExists("QUIRA"), true, "the research client was started")
local text = Folio.Infobase().text
expectIn(text, "See 77 ARD 7 for costs.\r\n", "the infobase's own text")
expectIn(text, "The appeal is dismissed.\r\nCosts follow the event.\r\n", "the case imported after it")
local imports = 0
for _, e in ipairs(Folio.Events()) do
  if e.what == "import" then
    imports = imports + 1
    expectIn(e.text, "filter \"FVQRFLT.DLL\" \"QUIRA-MERVA Download\", mode append", "the import")
  end
end
expect(imports, 1, "one import")

WinClose(frame)
expect(WinWaitClose(frame, nil, 5), true, "Folio VIEWS closed")
Print("folio menu citation: ok")
