-- QUIRASEE and QUIRASTAT retrievals from a Word macro, as a person runs
-- them, on a service the script writes for itself: QUIRASEE finds 1,234
-- cases at one citation (QUIRAINFO counts them and lists them), and its
-- first case shows how screens are cleaned: three empty lines become one,
-- screens 2 and 3 share a running header, so screen 2 comes without it,
-- later screens are read below it, ".np" is not sent again before screen 3
-- is delivered, and a screen with nothing below the header comes as one
-- blank line; the next case's pages dialog is cancelled, which ends the
-- retrieval. QUIRASTAT from the Get page reads its first screen from
-- line 4 and drops screen 2's running header the same way, and counts and
-- lists the sections that begin with a title's number. A citation of 33
-- characters is shortened in the progress window, not in the pages dialog.
-- run options: --prelude @HERE@/lib/retrieval_session.lua
-- expect stdout: retrieval quirasee: ok

-- The service of this script: 1,234 cases reported at 500 ARD 1, the first
-- of them four screens long (three empty lines on its first screen, a third
-- screen of nothing but empty lines), a statute of three screens and two
-- short ones after it, and two cases at a citation of 33 characters.
local corpus = {
  "[account]", "logon: QMV100A", "name: Retrieval Clinic",
  "[library]", "name: ARDLAW", "title: Ardenian Law", "file: CASES Decisions", "file: CODE Ardenian Revised Code",
  "[case]", "cite: 500 ARD 1", "name: Abernethy v. Brook", "court: Supreme Court of Ardenia", "date: 2001-05-04",
  "pages: 1-30", "source: ARDLAW;CASES", "text:",
  "| ADA ABERNETHY, Appellant, v. COLM BROOK, Respondent.", "|", "|", "|", "| No. 00-0001. Decided May 4, 2001.", "|",
}
for n = 1, 33 do corpus[#corpus + 1] = "| Paragraph " .. n .. " of the opinion in Abernethy v. Brook." end
for _ = 1, 22 do corpus[#corpus + 1] = "|" end
corpus[#corpus + 1] = "| It is so ordered."
for n = 2, 1234 do
  for _, line in ipairs({"[case]", "cite: 500 ARD 1", "name: Case number " .. n .. " at 500 ARD 1",
                         "court: Court of Appeal of Ardenia", "date: 2001-06-01", "source: ARDLAW;CASES", "text:",
                         "| The text of case number " .. n .. "."}) do
    corpus[#corpus + 1] = line
  end
end
for _, line in ipairs({"[statute]", "cite: 30 ARC 900", "name: Sections in order", "date: 2000-01-01",
                       "source: ARDLAW;CODE", "text:"}) do corpus[#corpus + 1] = line end
for n = 1, 47 do corpus[#corpus + 1] = "| (" .. n .. ") Subsection " .. n .. " of 30 ARC 900." end
corpus[#corpus + 1] = "| HISTORY: Enacted 2000, c. 1."
for n = 901, 902 do
  for _, line in ipairs({"[statute]", "cite: 30 ARC " .. n, "name: Section " .. n, "date: 2000-01-01",
                         "source: ARDLAW;CODE", "text:", "| 30 ARC " .. n .. " in full."}) do
    corpus[#corpus + 1] = line
  end
end
local long = "1234 ARDENIAN APPEAL REPORTS 5678"
for n, name in ipairs({"First v. Second", "Third v. Fourth"}) do
  for _, line in ipairs({"[case]", "cite: " .. long, "name: " .. name, "date: 2001-05-0" .. n, "source: ARDLAW;CASES",
                         "text:", "| Case " .. n .. " at the long citation."}) do
    corpus[#corpus + 1] = line
  end
end
assert(FileWrite("C:\\RETRIEVE.TXT", table.concat(corpus, "\r\n") .. "\r\n"))
Quira.LoadCorpus("C:\\RETRIEVE.TXT")
Quira.SetLogonId("QMV100A")
local before = baseline()

local function paragraphs(from, to)
  local t = {}
  for n = from, to do t[#t + 1] = "Paragraph " .. n .. " of the opinion in Abernethy v. Brook.\r\n" end
  return table.concat(t)
end
local function subsections(from, to)
  local t = {}
  for n = from, to do t[#t + 1] = "(" .. n .. ") Subsection " .. n .. " of 30 ARC 900.\r\n" end
  return table.concat(t)
end

-- QUIRASEE counts 1,234 documents and retrieves the first: screens 2 and 3
-- carry the same running header, so screen 2 comes without it, the third
-- is read from line 3 with no command of its own, and being empty there it
-- comes as one blank line. Document 2 asks for its screens; Cancel there
-- ends the retrieval.
Quira.ClearTranscript()
ClearEvents()
local sentBy, shownBy, asked = {}, {}, {}
local description
local many = retrieve("500 ARD 1", "ACME-1", function(dialog)
  chooseServices(dialog, false, false, true)
  ControlClick(dialog, 200)
  ControlClick(assert(WinWait("Save this Search?", nil, 10)), 1051)
  local pages = assert(WinWait("[DIALOG:500]", nil, 60))
  asked[1] = ControlGetText(pages, 501) .. " | " .. ControlGetText(pages, 502) .. " | " .. ControlGetText(pages, 504)
  ControlClick(pages, 2)
end, function(n)
  sentBy[n] = #commands()
  shownBy[n] = Quira.Screen()
  description = description or QUIRAINFO(caller, 8)
end)
expect(many.result, 4, "QUIRADIALOG of 500 ARD 1")
expect(table.concat(many.answers, ","), "4,3,3,3,0", "QUIRADATA answers of 500 ARD 1")
expect(many.after, 2, "QUIRADATA after Cancel in the pages dialog")
expect(table.concat(many.infos, " / "),
       "1234|1|4|1|QUIRASEE / 1234|1|4|2|QUIRASEE / 1234|1|4|3|QUIRASEE / 1234|1|4|4|QUIRASEE / 1234|1|4|4|QUIRASEE",
       "QUIRAINFO 3-7 of 500 ARD 1")
expectIn(description, "QUIRASEE has found 1,234 documents for 500 ARD 1.\r\n  1. Abernethy v. Brook (May 4, 2001)\r\n",
         "QUIRAINFO 8, the list of cases")
expect(asked[1], "QUIRASEE [500 ARD 1] | Document 2 (of 1234) | 1", "the pages dialog of document 2")
expect(table.concat(commands(), " "),
       "[SIGNON(*******,ACME-1)] [EXECUTE(.cl)] [EXECUTE(.ss;.es;.linkoff;.QUIRASEE 500 ARD 1)] [EXECUTE(P)] " ..
       "[EXECUTE(.fp)] [EXECUTE(.np)] [EXECUTE(.np)] [EXECUTE(.np)] [EXECUTE(.nd)] [EXECUTE(P)]",
       "the commands of 500 ARD 1")
expect(table.concat(sentBy, ","), "5,7,7,8", "commands sent by the time each screen was pasted")
local shown = shownBy[1]
expect(shown[9] .. shown[10] .. shown[11], "", "the research client's three empty lines")
expect(many.screens[1],
       "     500 ARD 1\r\n\r\n" ..
       "                               Abernethy v. Brook\r\n" ..
       "                            Supreme Court of Ardenia\r\n" ..
       "                                  May 4, 2001\r\n\r\n" ..
       "ADA ABERNETHY, Appellant, v. COLM BROOK, Respondent.\r\n\r\n" ..
       "No. 00-0001. Decided May 4, 2001.\r\n\r\n" .. paragraphs(1, 11), "screen 1 of Abernethy v. Brook")
expect(many.screens[2], paragraphs(12, 33), "screen 2, without its running header")
expect(many.screens[3], " \r\n", "screen 3, nothing but empty lines below its running header")
expect(many.screens[4], "It is so ordered.\r\n\r\n", "screen 4, from line 3")
expectNotIn(Doc.Text(), "*", "star paging of the running header")
expectNotIn(Doc.Text(), "SCREEN ", "the research client's screen counter")
expect(#messageBoxes(), 0, "message boxes of 500 ARD 1")
expectNothingLeft(before, "after 500 ARD 1")

-- QUIRASTAT from the Get page: the first screen from line 4; screen 2
-- without the running header it shares with screen 3, which is read with
-- no command of its own and, like every later screen, below that header.
Quira.ClearTranscript()
ClearEvents()
sentBy = {}
local kGetPage = 8
local statute = retrieve("30 ARC 900", "ACME-1", function(dialog)
  ControlCommand(dialog, 105, "Check")
  ControlClick(dialog, 200)
  ControlClick(assert(WinWait("Save this Search?", nil, 10)), 1051)
end, function(n) sentBy[n] = #commands() end, kGetPage)
expect(statute.result, 4, "QUIRADIALOG of 30 ARC 900")
expect(table.concat(statute.answers, ","), "4,3,3,2", "QUIRADATA answers of 30 ARC 900")
expect(statute.after, 2, "QUIRADATA after 30 ARC 900")
expect(table.concat(statute.infos, " / "),
       "1|1|3|1|QUIRASTAT / 1|1|3|2|QUIRASTAT / 1|1|3|3|QUIRASTAT / 1|1|3|3|QUIRASTAT", "QUIRAINFO 3-7 of 30 ARC 900")
expect(table.concat(commands(), " "),
       "[EXECUTE(.cl)] [EXECUTE(.ss;.es;.QUIRASTAT 30 ARC 900)] [EXECUTE(P)] [EXECUTE(.fp)] [EXECUTE(.np)] [EXECUTE(.np)]",
       "the commands of 30 ARC 900")
expect(table.concat(sentBy, ","), "4,6,6", "commands sent by the time each screen was pasted")
expect(statute.screens[1], subsections(1, 21), "screen 1 of 30 ARC 900")
expect(statute.screens[2], subsections(22, 43), "screen 2, without its running header")
expect(statute.screens[3], subsections(44, 47) .. "HISTORY: Enacted 2000, c. 1.\r\n\r\n", "screen 3 of 30 ARC 900")
expectNotIn(Doc.Text(), "To be able to browse", "the first screen's head")
expect(#messageBoxes(), 0, "message boxes of 30 ARC 900")
expectNothingLeft(before, "after 30 ARC 900")

-- QUIRASTAT finds the three sections that begin with 30 ARC: it counts
-- them and lists them, and each section after the first asks for its
-- screens.
Quira.ClearTranscript()
ClearEvents()
local descriptions, asked = {}, {}
local title = retrieve("30 ARC", "ACME-1", function(dialog)
  ControlCommand(dialog, 105, "Check")
  ControlClick(dialog, 200)
  ControlClick(assert(WinWait("Save this Search?", nil, 10)), 1051)
  for _ = 1, 2 do
    local pages = assert(WinWait("[DIALOG:500]", nil, 60))
    asked[#asked + 1] = ControlGetText(pages, 501) .. " | " .. ControlGetText(pages, 502) .. " | " ..
                        ControlGetText(pages, 504)
    ControlClick(pages, 1)
    assert(WinWaitClose(pages, nil, 10))
  end
end, function(n) descriptions[n] = QUIRAINFO(caller, 8) end, kGetPage)
expect(title.result, 4, "QUIRADIALOG of 30 ARC")
expect(table.concat(title.answers, ","), "4,3,3,5,5,2", "QUIRADATA answers of 30 ARC")
expect(table.concat(title.infos, " / "),
       "3|1|3|1|QUIRASTAT / 3|1|3|2|QUIRASTAT / 3|1|3|3|QUIRASTAT / 3|1|3|3|QUIRASTAT / 3|2|1|1|QUIRASTAT / " ..
       "3|3|1|1|QUIRASTAT", "QUIRAINFO 3-7 of 30 ARC")
expect(descriptions[1], "QRSTAT has found 3 sections for 30 ARC.\r\n\r\n  1. 30 ARC 900  Sections in order\r\n" ..
       "  2. 30 ARC 901  Section 901\r\n  3. 30 ARC 902  Section 902\r\n", "QUIRAINFO 8, the list of sections")
expect(descriptions[4], "", "QUIRAINFO 8 for section 2")
expect(table.concat(asked, " / "), "QUIRASTAT [30 ARC] | Document 2 (of 3) | 1 / QUIRASTAT [30 ARC] | Document 3 (of 3) | 1",
       "the pages dialogs of 30 ARC")
expect(title.screens[1], subsections(1, 21), "section 900's first screen")
expect(title.screens[4], "30 ARC 901 in full.\r\n\r\n", "section 901")
expect(title.screens[5], "30 ARC 902 in full.\r\n\r\n", "section 902")
expect(#messageBoxes(), 0, "message boxes of 30 ARC")
expectNothingLeft(before, "after 30 ARC")

-- A citation of 33 characters: the progress window and the status line
-- show its first 21 characters and "...", the pages dialog the whole.
Quira.ClearTranscript()
ClearEvents()
local shownAt, statusAt = {}, {}
local longRun = retrieve(long, "ACME-1", function(dialog)
  chooseServices(dialog, false, false, true)
  ControlClick(dialog, 200)
  ControlClick(assert(WinWait("Save this Search?", nil, 10)), 1051)
  local pages = assert(WinWait("[DIALOG:500]", nil, 60))
  shownAt.pages = ControlGetText(pages, 501)
  shownAt.progress = ControlGetText("[DIALOG:300]", 101)
  ControlClick(pages, 1)
end, function(n) statusAt[n] = QUIRAINFO(caller, 9) end)
expect(table.concat(longRun.answers, ","), "4,5,2", "QUIRADATA answers of the long citation")
expect(shownAt.pages, "QUIRASEE [1234 ARDENIAN APPEAL REPORTS 5678]", "the pages dialog's request")
expect(shownAt.progress, "QUIRASEE [1234 ARDENIAN APPEAL ...]\n\nRetrieving document 2 of 2...",
       "the progress window's message")
expect(statusAt[2], "QUIRASEE [1234 ARDENIAN APPEAL ...]\n\nRetrieving document 2, page 1 of 1...",
       "QUIRAINFO 9 after the second case")
expect(count(commands(), "[EXECUTE(.ss;.es;.linkoff;.QUIRASEE 1234 ARDENIAN APPEAL REPORTS 5678)]"), 1,
       "the whole citation sent")
expectIn(longRun.screens[2], "Case 2 at the long citation.", "the second case")
expectNothingLeft(before, "after the long citation")
Print("retrieval quirasee: ok")
