-- RUZARUV'U citation checks from a Word macro, as a person runs them, and
-- the services that follow a first one: RUZARUV'U with selective display
-- (the selection sent before the count; a page forward that shows the next
-- document's header ends the document there, and the next one follows
-- without ".nd"; a selection the research client refuses counts nothing);
-- without it, a later page of a document comes without its header;
-- Riru-Viva, RUZARUV'U and QUIRASEE together, where the first document of
-- every later service asks for its screens in the pages dialog (a number
-- out of range refused, 0 and Skip leave documents out); RUZARUV'U finding
-- nothing, its screen shown in the message window until the user closes
-- it, then QUIRASEE in its place; and a RUZARUV'U after Riru-Viva that
-- finds nothing, read page by page until its end text shows. Each run
-- checks the delivered text, QUIRADATA's answers, QUIRAINFO, the commands
-- the research client received, the message boxes, and that nothing is
-- left.
-- run options: --prelude @HERE@/lib/retrieval_session.lua
-- expect stdout: retrieval ruzaruvu: ok

Quira.SetLogonId("QMV100A")
local before = baseline()

-- RUZARUV'U with selective display "f,d": the selection is sent before the
-- count. The research client is made to count two pages for document 1,
-- which has one, so the second page forward shows document 2's header:
-- document 1 ends there with a blank screen and document 2 follows
-- without ".nd".
IniWrite("QUIRA-VK.INI", "OPTIONS", "RuzaruvuOptions", "f,d")
local counted = false
Quira.Handle{execute = function(command)
  if command == "[EXECUTE(P)]" and not counted then
    counted = true
    local lines = {}
    for i = 1, 24 do lines[i] = "" end
    lines[1] = "RUZARUV'U (R) CITATIONS FOR 214 ARD 771              - DOCUMENT 1 (OF 2)"
    lines[12] = "There are 2 pages in DOCUMENT 1."
    Quira.SetScreen(lines)
    return true
  end
end}
Quira.ClearTranscript()
ClearEvents()
local offered = {}
local selective = retrieve("214 ARD 771", "ACME-1", function(dialog)
  chooseServices(dialog, false, true, false)
  ControlCommand(dialog, 206, "Check")
  ControlClick(dialog, 200)
  ControlClick(assert(WinWait("Save this Search?", nil, 10)), 1051)
  local pages = assert(WinWait("[DIALOG:500]", nil, 60))
  offered[1] = ControlGetText(pages, 501) .. " | " .. ControlGetText(pages, 502) .. " | " .. ControlGetText(pages, 504)
  ControlClick(pages, 1)
end)
Quira.Handle{}
expect(selective.result, 4, "QUIRADIALOG of the selective display")
expect(table.concat(selective.answers, ","), "4,3,5,2", "QUIRADATA answers of the selective display")
expect(table.concat(selective.infos, " / "),
       "2|1|2|1|RUZARUV'U / 2|1|2|2|RUZARUV'U / 2|1|2|2|RUZARUV'U / 2|2|1|1|RUZARUV'U", "QUIRAINFO 3-7")
expect(offered[1], "RUZARUV'U [214 ARD 771] | Document 2 (of 2) | 1", "the pages dialog of document 2")
expect(table.concat(commands(), " "),
       "[SIGNON(*******,ACME-1)] [EXECUTE(.cl)] [EXECUTE(.ss;.es;.RUZ 214 ARD 771)] [EXECUTE(.se;f,d)] [EXECUTE(P)] " ..
       "[EXECUTE(.fp)] [EXECUTE(.np)] [EXECUTE(P)] [EXECUTE(.fp)]", "the commands of the selective display")
local first, foreign, second = selective.screens[1], selective.screens[2], selective.screens[3]
expectIn(first, "- DOCUMENT 1 (OF 2)\r\nCITATION: 214 ARD 771 (Ard. 1988)\r\nSELECTIVE DISPLAY: f,d", "document 1's head")
expectIn(first, "       d      220 ARD 301, 304\r\n       f      224 ARD 90, 93\r\n", "document 1's references")
expectIn(first, "       f      245 ARD 701, 705\r\n\r\n", "the last reference, then one empty line")
expectNotIn(first, "238 ARD 377", "a reference the selection leaves out")
expectNotIn(first, string.rep("-", 79), "the rule under the references")
expectNotIn(first, "Type .np", "the prompt under the rule")
expect(foreign, " \r\n", "the screen that showed document 2's header")
expectIn(second, "- DOCUMENT 2 (OF 2)\r\nCITATION: 38 NVR 1045 (Ard. 1988)", "document 2's head")
expectIn(second, "       f      101 NVR 88, 91\r\n", "document 2's reference")
expectNotIn(second, "112 NVR 640", "document 2's reference the selection leaves out")
expect(#messageBoxes(), 0, "message boxes of the selective display")
expectNothingLeft(before, "after the selective display")

-- The research client refuses the selection: nothing is counted, the
-- screen is shown in the message window (the space bar closes it), and
-- the research dialog ends with 2.
Quira.Handle{execute = function(command)
  if command == "[EXECUTE(.se;f,d)]" then return false end
end}
Quira.ClearTranscript()
ClearEvents()
local refusedSeen = {}
local refused = retrieve("214 ARD 771", "ACME-1", function(dialog)
  chooseServices(dialog, false, true, false)
  ControlCommand(dialog, 206, "Check")
  ControlClick(dialog, 200)
  ControlClick(assert(WinWait("Save this Search?", nil, 10)), 1051)
  local window = assert(WinWait("[CLASS:QuiraMsg]", nil, 60))
  refusedSeen.text = ControlGetText(window, 100)
  ControlSend(window, 100, " ")
  refusedSeen.closed = WinWaitClose(window, nil, 10)
end)
Quira.Handle{}
expect(refused.result, 2, "QUIRADIALOG with the selection refused")
expect(refusedSeen.closed, true, "the message window closed with the space bar")
expectIn(refusedSeen.text, "CITATION: 214 ARD 771 (Ard. 1988)\r\nSELECTIVE DISPLAY: Any", "the screen in the message window")
expect(table.concat(commands(), " "), "[EXECUTE(.cl)] [EXECUTE(.ss;.es;.RUZ 214 ARD 771)] [EXECUTE(.se;f,d)]",
       "the commands with the selection refused")
expect(#messageBoxes(), 0, "message boxes with the selection refused")
expectNothingLeft(before, "after the selection refused")

-- RUZARUV'U for every reference: document 1's second page comes without
-- its header and column headings, which matched the document expected.
Quira.ClearTranscript()
ClearEvents()
local whole = retrieve("214 ARD 771", "ACME-1", function(dialog)
  chooseServices(dialog, false, true, false)
  ControlCommand(dialog, 206, "UnCheck")
  ControlClick(dialog, 200)
  ControlClick(assert(WinWait("Save this Search?", nil, 10)), 1051)
  ControlClick(assert(WinWait("[DIALOG:500]", nil, 60)), 1)
end)
expect(table.concat(whole.answers, ","), "4,3,5,2", "QUIRADATA answers of every reference")
expect(table.concat(commands(), " "),
       "[EXECUTE(.cl)] [EXECUTE(.ss;.es;.RUZ 214 ARD 771)] [EXECUTE(P)] [EXECUTE(.fp)] [EXECUTE(.np)] [EXECUTE(.nd)] " ..
       "[EXECUTE(P)] [EXECUTE(.fp)]", "the commands of every reference")
expectIn(whole.screens[1], "SELECTIVE DISPLAY: Any", "document 1's first page")
expectIn(whole.screens[1], "       c      112 NVR 640, 646\r\n", "document 1's first page, to its rule")
expect(whole.screens[2], "              118 NVR 23, 25\r\n       p      120 NVR 1190\r\n       o      129 NVR 402, 409\r\n" ..
       "              12 ALQ 233, 240\r\n              13 ALQ 41\r\n\r\n", "document 1's second page")
expectIn(whole.screens[3], "- DOCUMENT 2 (OF 2)\r\n", "document 2")
expectNothingLeft(before, "after every reference")

-- Riru-Viva, RUZARUV'U and QUIRASEE: every service after the first asks
-- about its first document. RUZARUV'U's document 1 is refused 99 screens,
-- then given 0 (left out); document 2 is skipped; QUIRASEE's one document
-- is taken for 1 of its screens, the number stepped down with the scroll
-- bar. Help in the pages dialog opens its topic.
Quira.ClearTranscript()
ClearEvents()
local asked = {}
local three = retrieve("214 ARD 771", "ACME-1", function(dialog)
  chooseServices(dialog, true, true, true)
  ControlCommand(dialog, 206, "UnCheck")
  ControlClick(dialog, 200)
  ControlClick(assert(WinWait("Save this Search?", nil, 10)), 1051)
  local function pagesDialog()
    local pages = assert(WinWait("[DIALOG:500]", nil, 60))
    asked[#asked + 1] = ControlGetText(pages, 501) .. " | " .. ControlGetText(pages, 502) .. " | " ..
                        ControlGetText(pages, 504) .. " | append " .. tostring(ControlCommand(pages, 1037, "IsChecked"))
    return pages
  end
  local pages = pagesDialog()
  ControlClick(pages, 1002)
  ControlSetText(pages, 504, "99")
  ControlClick(pages, 1)
  local caption, text = MsgBoxAnswer("OK", 10)
  asked[#asked + 1] = caption .. ": " .. text
  ControlSetText(pages, 504, "0")
  ControlClick(pages, 1)
  assert(WinWaitClose(pages, nil, 10))
  pages = pagesDialog()
  ControlClick(pages, 505)
  assert(WinWaitClose(pages, nil, 10))
  pages = pagesDialog()
  asked[#asked + 1] = "screens " .. ControlGetText(pages, 503) .. ", for " .. ControlGetText(pages, 1004)
  -- The number takes one digit here; the scroll bar steps it within 0-4.
  ControlSetText(pages, 504, "12")
  asked[#asked + 1] = "typed 12: " .. ControlGetText(pages, 504)
  ControlSetText(pages, 504, "3")
  ControlFocus(pages, 1038)
  for _, key in ipairs({"{UP}", "{UP}", "{DOWN}", "{DOWN}", "{DOWN}"}) do
    ControlSend(pages, 1038, key)
    asked[#asked + 1] = key .. " " .. ControlGetText(pages, 504)
  end
  ControlClick(pages, 1)
end)
expect(three.result, 4, "QUIRADIALOG of the three services")
expect(table.concat(asked, " / "),
       "RUZARUV'U [214 ARD 771] | Document 1 (of 2) | 2 | append true / " ..
       "QUIRA-MERVA: Invalid number of pages.  Enter a number from 0 to 2. / " ..
       "RUZARUV'U [214 ARD 771] | Document 2 (of 2) | 1 | append true / " ..
       "QUIRASEE [214 ARD 771] | Document 1 (of 1) | 4 | append true / screens 4, for Microsoft Word 6.0 / " ..
       "typed 12: 1 / {UP} 4 / {UP} 4 / {DOWN} 3 / {DOWN} 2 / {DOWN} 1", "the pages dialogs")
expect(table.concat(three.answers, ","), "4,3,3,5,2", "QUIRADATA answers of the three services")
local help = Events("help")
expect(#help, 1, "Help in the pages dialog")
expect(tonumber(help[1].context), 1700, "the pages dialog's help context")
expect(three.after, 2, "QUIRADATA after the three services")
expect(table.concat(three.infos, " / "),
       "1|1|3|1|Riru-Viva / 1|1|3|2|Riru-Viva / 1|1|3|3|Riru-Viva / 1|1|3|3|Riru-Viva / 1|1|1|1|QUIRASEE",
       "QUIRAINFO 3-7 of the three services")
expect(table.concat(commands(), " "),
       "[EXECUTE(.cl)] [EXECUTE(.ss;.es;.ACO 214 ARD 771)] [EXECUTE(.np)] [EXECUTE(.np)] " ..
       "[EXECUTE(.cl)] [EXECUTE(.ss;.es;.RUZ 214 ARD 771)] [EXECUTE(P)] [EXECUTE(.nd)] [EXECUTE(P)] " ..
       "[EXECUTE(.cl)] [EXECUTE(.ss;.es;.linkoff;.QUIRASEE 214 ARD 771)] [EXECUTE(P)] [EXECUTE(.fp)]",
       "the commands of the three services")
local text = Doc.Text()
expectIn(text, "CITING DECISIONS", "Riru-Viva in the document")
expectNotIn(text, "CITING REFERENCE", "RUZARUV'U's documents left out")
expectIn(text, "     214 ARD 771, 38 NVR 1045\r\n", "QUIRASEE's first screen from line 2")
expectIn(text, "OPINION OF THE COURT, delivered by HARROW, J.", "QUIRASEE's first screen")
expectNotIn(text, "We think the court asked the wrong question", "QUIRASEE's second screen")
expect(table.concat(messageBoxes(), " | "), "QUIRA-MERVA: Invalid number of pages.  Enter a number from 0 to 2.",
       "message boxes of the three services")
-- The help the user opened is closed by the user.
assert(WinClose("[CLASS:MS_WINHELP]"))
assert(WinWaitClose("[CLASS:MS_WINHELP]", nil, 10))
expectNothingLeft(before, "after the three services")

-- RUZARUV'U finds nothing for 215 ARD 12: the message window shows its
-- screen until the user closes it, then QUIRASEE takes over.
Quira.ClearTranscript()
ClearEvents()
local shown = {}
local fallback = retrieve("215 ARD 12", "ACME-1", function(dialog)
  chooseServices(dialog, false, true, true)
  ControlClick(dialog, 200)
  ControlClick(assert(WinWait("Save this Search?", nil, 10)), 1051)
  local window = assert(WinWait("[CLASS:QuiraMsg]", nil, 60))
  shown.title = WinGetTitle(window)
  shown.text = ControlGetText(window, 100)
  -- Enter in the screen's text closes the window; a letter only beeps.
  ControlSend(window, 100, "a{ENTER}")
  shown.closed = WinWaitClose(window, nil, 10)
end)
expect(shown.title, "RUZARUV'U", "the message window's title")
expectIn(shown.text, "RUZARUV'U has no citing references for 215 ARD 12.", "the message window's text")
expectNotIn(shown.text, "RUZARUV'U (R) CITATIONS", "the screen's line 1 in the message window")
expectNotIn(shown.text, "To return to QUIRA", "the service's help lines in the message window")
expect(shown.closed, true, "the message window closed by the user")
expect(#Events("beep"), 1, "the letter typed into the message window")
expect(fallback.result, 4, "QUIRADIALOG of the fallback")
expect(table.concat(fallback.answers, ","), "4,2", "QUIRADATA answers of the fallback")
expect(table.concat(fallback.infos, " / "), "1|1|1|1|QUIRASEE / 1|1|1|1|QUIRASEE", "QUIRAINFO 3-7 of the fallback")
expect(table.concat(commands(), " "),
       "[EXECUTE(.cl)] [EXECUTE(.ss;.es;.RUZ 215 ARD 12)] [EXECUTE(.cl)] " ..
       "[EXECUTE(.ss;.es;.linkoff;.QUIRASEE 215 ARD 12)] [EXECUTE(P)] [EXECUTE(.fp)]", "the commands of the fallback")
text = Doc.Text()
expectIn(text, "     215 ARD 12\r\n\r\n", "the QUIRASEE case")
expectIn(text, "PER CURIAM. On remand from our decision in Lindqvist v. Marrow", "the QUIRASEE case's text")
expect(#messageBoxes(), 0, "message boxes of the fallback")
expectNothingLeft(before, "after the fallback")

-- A RUZARUV'U that finds nothing after Riru-Viva (no reference matches the
-- selection "Vo"): its screen is shown, then read page by page, as a
-- document without a screen count, until the end text shows.
IniWrite("QUIRA-VK.INI", "OPTIONS", "RuzaruvuOptions", "Vo")
Quira.ClearTranscript()
ClearEvents()
shown = {}
local later = retrieve("220 ARD 301", "ACME-1", function(dialog)
  chooseServices(dialog, true, true, false)
  ControlCommand(dialog, 206, "Check")
  ControlClick(dialog, 200)
  ControlClick(assert(WinWait("Save this Search?", nil, 10)), 1051)
  local window = assert(WinWait("[CLASS:QuiraMsg]", nil, 60))
  shown.text = ControlGetText(window, 100)
  ControlClick(window, 1)
end)
expectIn(shown.text, "No citing references match the selective display Vo.", "the message window of the later RUZARUV'U")
expect(later.result, 4, "QUIRADIALOG of the later RUZARUV'U")
expect(table.concat(later.answers, ","), "4,5,3,2", "QUIRADATA answers of the later RUZARUV'U")
expect(later.after .. "," .. later.again, "2,2", "QUIRADATA after the later RUZARUV'U")
expect(table.concat(later.infos, " / "),
       "1|1|1|1|Riru-Viva / 1|1|1|1|Riru-Viva / 0|0|0|0|RUZARUV'U / 0|0|0|0|RUZARUV'U", "QUIRAINFO 3-7")
expect(table.concat(commands(), " "),
       "[EXECUTE(.cl)] [EXECUTE(.ss;.es;.ACO 220 ARD 301)] [EXECUTE(.cl)] [EXECUTE(.ss;.es;.RUZ 220 ARD 301)] " ..
       "[EXECUTE(.se;Vo)] [EXECUTE(.fp)] [EXECUTE(.np)]", "the commands of the later RUZARUV'U")
expectIn(later.screens[1], "   - followed, Harl Grain Co. v. Minster, 223 ARD 14, 17 (Ard. App. 1992)\r\n",
         "Riru-Viva's one screen")
expect(later.screens[2], "RUZARUV'U (R) CITATIONS FOR 220 ARD 301\r\n\r\n" ..
       "No citing references match the selective display Vo.\r\n\r\n" ..
       "Check the citation and type it again, for example .ruz 214 ard 771\r\n\r\n" ..
       "To return to QUIRA, type .es and press the ENTER key.\r\n\r\n", "the RUZARUV'U screen that found nothing")
expect(later.screens[3], "RUZARUV'U (R) CITATIONS FOR 220 ARD 301\r\n\r\n\r\n", "RUZARUV'U's end screen, its end text left out")
expect(#messageBoxes(), 0, "message boxes of the later RUZARUV'U")
expectNothingLeft(before, "after the later RUZARUV'U")
Print("retrieval ruzaruvu: ok")
