-- Word with the sample brief open, the larger sample service in the
-- research client, the last client in QUIRA-VK.INI, and a user who names
-- the report's file in the Save As dialog when it asks.
assert(Quira.LoadCorpus("C:\\QUIRA\\LARGE.COR"))
Quira.SetLogonId("QMV100A")
IniWrite("QUIRA-VK.INI", "OPTIONS", "LastClient", "ACME-1")
assert(Doc.Insert(FileRead("C:\\DOCS\\BRIEF.DOC")))
User(function()
  local save = assert(WinWait("Enter Filename for Citation check", nil, 300))
  ControlSetText(save, 1152, "C:\\DOCS\\BRIEFCHK.DOC")
  ControlClick(save, 1)
  assert(WinWaitClose(save, nil, 10))
  assert(WinWait("Microsoft Word - BRIEFCHK.DOC", nil, 30))
  Print("report in Word: " .. Doc.Text():match("^[^\r]*") .. "; " .. (FileRead("C:\\DOCS\\BRIEFCHK.HTM") and "HTML beside it" or "no HTML"))
end)
