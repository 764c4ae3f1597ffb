-- QUIRACHECKCITATIONS when it cannot check everything, one case a row: a
-- document whose citation the service does not know (reported, not fatal,
-- no message window), a sign-on the research client refuses (the
-- sign-on's message, no report), a client that does not fit the client ID
-- mask (its message, nothing sent), a text without citations (a message,
-- nothing started); and the settings of [CheckCitations]: a reporter list
-- without ARD finds no ARD citation, other negative codes count other
-- references. Each leaves nothing of the session behind.
-- run options: --prelude @HERE@/lib/retrieval_session.lua
-- expect stdout: check citations outcomes: ok

assert(Quira.LoadCorpus("C:\\QUIRA\\LARGE.COR"))
Quira.SetLogonId("QMV100A")
local before = baseline()

local cases = {
  {what = "an unknown citation", text = "As the court said in Tarrant v. Ellwood, 419 ARD 12, 14 (2009).",
   result = 1, boxes = {}, report = "1. 419 ARD 12, 14  [NOT FOUND]\r\n",
   commands = "[SIGNON(*******,ACME-1)] [EXECUTE(.cl)] [EXECUTE(.ss;.es;.RUZ 419 ARD 12)] [EXECUTE(.cl)] " ..
              "[EXECUTE(.ss;.es;.linkoff;.QUIRASEE 419 ARD 12)] [EXECUTE(P)] [SIGNOFF()]"},
  {what = "a refused sign-on", text = "See 214 ARD 771.", result = 3,
   refuse = "[SIGNON(QMV100A,ACME-1)]", answer = "OK",
   boxes = {"QUIRA-MERVA: Unable to connect to QUIRA-MERVA online services."},
   commands = "[SIGNON(*******,ACME-1)]"},
  {what = "a client the mask refuses", text = "See 214 ARD 771.", result = 3, mask = "NNNN", answer = "OK",
   boxes = {"QUIRA-MERVA: Format of Client:\nACME-1\ndoes not match client ID mask:\nNNNN"}, commands = ""},
  {what = "no citation", text = "The brief cites 14 ARC 201 and nothing else.", result = 4, answer = "OK",
   boxes = {"QUIRA-MERVA: No citations were found in the document."}, commands = ""},
  {what = "a report folder that does not exist", text = "See 220 ARD 301.", report = false,
   path = "C:\\NOWHERE\\CHECK.DOC", result = -1, answer = "OK",
   boxes = {"QUIRA-VK.DLL: Unable to open C:\\NOWHERE\\CHECK.DOC.\n"},
   commands = "[SIGNON(*******,ACME-1)] [EXECUTE(.cl)] [EXECUTE(.ss;.es;.RUZ 220 ARD 301)] [EXECUTE(P)] " ..
              "[EXECUTE(.fp)] [SIGNOFF()]"},
  {what = "reporters without ARD", text = "See 214 ARD 771.", settings = {Reporters = "NVR, ARD APP"}, result = 4,
   answer = "OK", boxes = {"QUIRA-MERVA: No citations were found in the document."}, commands = ""},
  {what = "other negative codes", text = "See 220 ARD 301.", settings = {NegativeCodes = "f,zz,d"}, result = 1,
   boxes = {}, report = "1. 220 ARD 301  [NEGATIVE TREATMENT]\r\n    Citing references: 2; negative: f 1\r\n",
   commands = "[SIGNON(*******,ACME-1)] [EXECUTE(.cl)] [EXECUTE(.ss;.es;.RUZ 220 ARD 301)] [EXECUTE(P)] [EXECUTE(.fp)] [SIGNOFF()]"},
}

for _, case in ipairs(cases) do
  IniWrite("QUIRA-VK.INI", "OPTIONS", "ClientIDMask", case.mask or "")
  IniDelete("QUIRA-VK.INI", "CheckCitations")
  for key, value in pairs(case.settings or {}) do IniWrite("QUIRA-VK.INI", "CheckCitations", key, value) end
  FileDelete("C:\\TEMP\\CHECK.DOC")
  FileDelete("C:\\TEMP\\CHECK.HTM")
  if case.refuse then
    Quira.Handle{execute = function(command) if command == case.refuse then return false end end}
  end
  if case.answer then User(function() MsgBoxAnswer(case.answer, 60) end) end
  Quira.ClearTranscript()
  ClearEvents()
  local result = Call("QUIRA-VK.DLL", "QUIRACHECKCITATIONS", MacroWindow(), case.text, "ACME-1", 0,
                      case.path or "C:\\TEMP\\CHECK.DOC")
  while not UserDone() do Sleep(100) end
  Quira.Handle{}
  expect(result, case.result, case.what .. ": QUIRACHECKCITATIONS")
  expect(table.concat(messageBoxes(), " | "), table.concat(case.boxes, " | "), case.what .. ": message boxes")
  local sent = {}
  for _, c in ipairs(commands()) do
    if c ~= "[EXECUTE(.ss;.es)]" and not c:match("^%[CLIENT") then sent[#sent + 1] = c end
  end
  expect(table.concat(sent, " "), case.commands, case.what .. ": commands")
  expect(WinExists("[CLASS:QuiraMsg]"), false, case.what .. ": a message window")
  if case.report then
    expectIn(assert(FileRead("C:\\TEMP\\CHECK.DOC")), case.report, case.what .. ": the report")
    assert(FileExists("C:\\TEMP\\CHECK.HTM"), case.what .. ": the HTML report")
  else
    expect(FileExists("C:\\TEMP\\CHECK.DOC"), false, case.what .. ": a report")
    expect(FileExists("C:\\TEMP\\CHECK.HTM"), false, case.what .. ": an HTML report")
  end
  local now = Resources()
  for kind, n in pairs(before) do
    expect(now[kind], n, case.what .. ": live " .. kind)
  end
  -- A refused sign-on leaves the client offline; the next case signs on again.
end
-- An account that sees the preferred pricing menu after signing on: the
-- user picks the second option once, in the one sign-on of the check.
Quira.SetLogonId("QMV200B")
IniDelete("QUIRA-VK.INI", "CheckCitations")
User(function()
  local pricing = assert(WinWait("[DIALOG:1100]", nil, 60))
  ControlCommand(pricing, 1101, "SetCurrentSelection", 1)
  ControlClick(pricing, 1)
end)
Quira.ClearTranscript()
ClearEvents()
local priced = Call("QUIRA-VK.DLL", "QUIRACHECKCITATIONS", MacroWindow(), "See 220 ARD 301 and 214 ARD 771.", "ACME-1", 0,
                    "C:\\TEMP\\CHECK.DOC")
while not UserDone() do Sleep(100) end
expect(priced, 1, "with the pricing menu: QUIRACHECKCITATIONS")
local sent = commands()
expect(count(sent, "[SIGNON(*******,ACME-1)]"), 1, "with the pricing menu: sign-ons")
expect(count(sent, "[EXECUTE(2)]"), 1, "with the pricing menu: the option chosen")
expect(count(sent, "[EXECUTE(.ss;.es;.RUZ 214 ARD 771)]"), 1, "with the pricing menu: the second authority")
expect(#messageBoxes(), 0, "with the pricing menu: message boxes")
-- A slow research client: the check is an operation, so the periodic look
-- at the client (a status poll every 12 seconds while nothing runs) stays
-- out of its waits: no status poll comes between the line requests of a
-- screen.
Quira.SetLogonId("QMV100A")
Quira.SetLatency(1500)
Quira.ClearTranscript()
local slow = Call("QUIRA-VK.DLL", "QUIRACHECKCITATIONS", MacroWindow(), "See 214 ARD 771.", "ACME-1", 0,
                  "C:\\TEMP\\CHECK.DOC")
Quira.SetLatency(10)
expect(slow, 1, "with a slow client: QUIRACHECKCITATIONS")
local previous
for _, e in ipairs(Quira.Transcript()) do
  if e.item == "Status" and previous and previous.item then
    assert(not previous.item:match("^line%d+$"), "a status poll after the request of " .. previous.item)
  end
  previous = e
end
expectIn(FileRead("C:\\TEMP\\CHECK.DOC"), "Citing references: 23; negative: c 2, o 1, q 1", "with a slow client: the report")
Print("check citations outcomes: ok")
