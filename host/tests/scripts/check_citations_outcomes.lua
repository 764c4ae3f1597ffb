-- QUIRACHECKCITATIONS when it cannot check everything, one case a row: a
-- document whose citation the service does not know (reported, not fatal,
-- no message window), a sign-on the research client refuses (the
-- sign-on's message, no report), a client that does not fit the client ID
-- mask (its message, nothing sent), and a text without citations (a
-- message, nothing started). Each leaves nothing of the session behind.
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
}

for _, case in ipairs(cases) do
  IniWrite("QUIRA-VK.INI", "OPTIONS", "ClientIDMask", case.mask or "")
  FileDelete("C:\\TEMP\\CHECK.DOC")
  FileDelete("C:\\TEMP\\CHECK.HTM")
  if case.refuse then
    Quira.Handle{execute = function(command) if command == case.refuse then return false end end}
  end
  if case.answer then User(function() MsgBoxAnswer(case.answer, 60) end) end
  Quira.ClearTranscript()
  ClearEvents()
  local result = Call("QUIRA-VK.DLL", "QUIRACHECKCITATIONS", MacroWindow(), case.text, "ACME-1", 0, "C:\\TEMP\\CHECK.DOC")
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
    if kind ~= "window" then expect(now[kind], n, case.what .. ": live " .. kind) end
  end
  -- A refused sign-on leaves the client offline; the next case signs on again.
end
Print("check citations outcomes: ok")
