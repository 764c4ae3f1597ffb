-- Esc in the middle of a whole-document check: the brief's third authority
-- is being checked when the user presses Esc; its check stops, the research
-- client is signed off as the settings say, the report lists the two
-- authorities checked before and says that the check was cancelled, and
-- nothing of the session is left. Then the Cancel button of the progress
-- window does the same on the first authority, with sign-off turned off
-- in [CheckCitations].
-- run options: --prelude @HERE@/lib/retrieval_session.lua
-- expect stdout: check citations cancel: ok

assert(Quira.LoadCorpus("C:\\QUIRA\\LARGE.COR"))
Quira.SetLogonId("QMV100A")
local before = baseline()
local brief = FileRead("C:\\DOCS\\BRIEF.DOC")

local function cancelAt(headline, how)
  User(function()
    local progress = assert(WinWait("[DIALOG:4000]", nil, 60))
    while ControlGetText(progress, 4001) ~= headline do Sleep(10) end
    if how == "Esc" then Send("{ESC}") else ControlClick(progress, 301) end
    assert(WinWaitClose(progress, nil, 60))
  end)
  Quira.ClearTranscript()
  ClearEvents()
  local result = Call("QUIRA-VK.DLL", "QUIRACHECKCITATIONS", MacroWindow(), brief, "ACME-1", 1, "C:\\TEMP\\CANCEL.DOC")
  while not UserDone() do Sleep(100) end
  return result
end

local function expectNothingOfTheSession(what)
  local now = Resources()
  for kind, n in pairs(before) do
    expect(now[kind], n, what .. ": live " .. kind)
  end
  expect(WinExists("[DIALOG:4000]"), false, what .. ": the progress window")
end

expect(cancelAt("Checking citation 3 of 12", "Esc"), 0, "QUIRACHECKCITATIONS with Esc")
local report = assert(FileRead("C:\\TEMP\\CANCEL.DOC"))
expectIn(report, "18 citations of 12 authorities found; 2 checked before the check was cancelled.\r\n",
         "the cancelled report's count")
expectIn(report, "1. 214 ARD 771, 38 NVR 1045  [NEGATIVE TREATMENT]", "the first authority")
expectIn(report, "2. 215 ARD 12  [NO NEGATIVE TREATMENT]", "the second authority")
expectNotIn(report, "3. ", "the authority being checked at Esc")
expectIn(assert(FileRead("C:\\TEMP\\CANCEL.HTM")), "2 checked before the check was cancelled.", "the HTML report")
local sent = commands()
expect(sent[#sent], "[SIGNOFF()]", "the last command after Esc")
expect(count(sent, "[EXECUTE(.ss;.es;.RUZ 301 ARD 114)]"), 0, "the fourth authority")
expect(#messageBoxes(), 0, "message boxes after Esc")
expectNothingOfTheSession("after Esc")

IniWrite("QUIRA-VK.INI", "CheckCitations", "SignOffWhenDone", "no")
expect(cancelAt("Checking citation 1 of 12", "Cancel"), 0, "QUIRACHECKCITATIONS with Cancel")
expectIn(FileRead("C:\\TEMP\\CANCEL.DOC"), "0 checked before the check was cancelled.", "the report after Cancel")
expect(count(commands(), "[SIGNOFF()]"), 0, "sign-offs with SignOffWhenDone=no")
expect(#messageBoxes(), 0, "message boxes after Cancel")
expectNothingOfTheSession("after Cancel")
Print("check citations cancel: ok")
