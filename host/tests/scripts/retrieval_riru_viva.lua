-- Riru-Viva citation checks from a Word macro, as a person runs them: the
-- research dialog opened with QUIRADIALOG, Riru-Viva chosen, Retrieve, the
-- search not saved, and every screen pulled with QUIRADATA and pasted.
-- First in outline format, signing on through the Logon dialog (a logon ID
-- of six characters is refused with its message, the right one is poked
-- into the research client and emptied again when the retrieval is done);
-- then in paragraph format while the research client is still online (no
-- SIGNON, the same client not entered again), signing off when done. The
-- screens arrive without the research client's frame (banner, counter,
-- rule, prompts, the end text), QUIRAINFO follows the screens, and nothing
-- is left behind. Last, a document longer than the page threshold asks
-- for its screens, and the research client is closed when done.
-- run options: --prelude @HERE@/lib/retrieval_session.lua
-- expect stdout: retrieval riru-viva: ok

local before = baseline()

-- Outline format, signed on with the Logon dialog: a six-character ID is
-- refused, the right one is poked into the research client.
Quira.ClearTranscript()
ClearEvents()
local logonSeen = {}
local outline = retrieve("214 ARD 771", "ACME-1", function(dialog)
  chooseServices(dialog, true, false, false)
  ControlClick(dialog, 200)
  ControlClick(assert(WinWait("Save this Search?", nil, 10)), 1051)
  local logon = assert(WinWait("Logon", nil, 30))
  ControlSetText(logon, 102, "QMV100")
  ControlClick(logon, 1)
  local caption, text = MsgBoxAnswer("OK", 10)
  logonSeen.refused = caption .. ": " .. text
  logonSeen.stillOpen = WinExists(logon)
  ControlSetText(logon, 102, "QMV100A")
  ControlClick(logon, 1)
end)
expect(outline.result, 4, "QUIRADIALOG of the outline check")
expect(logonSeen.refused, "QUIRA-MERVA: Invalid logon ID format.  Please reenter.", "the bad logon ID")
expect(logonSeen.stillOpen, true, "the Logon dialog after the bad ID")
expect(table.concat(outline.answers, ","), "4,3,3,2", "QUIRADATA answers of the outline check")
expect(outline.after, 2, "QUIRADATA once everything was delivered")
expect(table.concat(outline.infos, " / "),
       "1|1|3|1|Riru-Viva / 1|1|3|2|Riru-Viva / 1|1|3|3|Riru-Viva / 1|1|3|3|Riru-Viva", "QUIRAINFO 3-7")
-- The last screen: an empty line, then the end text, left out, ends it.
expect(outline.screens[3], "\r\n\r\n", "the last screen of the outline")
local text = Doc.Text()
expectIn(text, "Lindqvist v. Marrow\r\n", "the document name from line 2")
expectIn(text, "RIRU-VIVA HISTORY AND TREATMENT OF 214 ARD 771:\r\n", "the heading cut after its colon")
expectIn(text, "CITING DECISIONS\r\n   - distinguished, Ostrander Mills Ltd. v. Quay Holdings", "outline entries")
expectIn(text, "   - Orrin and Pask, Reasonable Use Reconsidered, 16 ALQ 502 (1994)", "the last entry")
for _, frame in ipairs({"RIRU-VIVA (R)", "Screen 1 of", "Screen 2 of", "-----", "Press ENTER", "You have reached the END",
                        "collateral annotations", "You may edit"}) do
  expectNotIn(text, frame, "the delivered outline")
end
local _, headings = text:gsub("RIRU%-VIVA HISTORY", "")
expect(headings, 1, "the heading of later screens stays out")
local sent = commands()
expect(table.concat(sent, " "),
       "[SIGNON(*******,ACME-1)] [EXECUTE(.cl)] [EXECUTE(.ss;.es;.ACO 214 ARD 771)] [EXECUTE(.np)] [EXECUTE(.np)]",
       "the commands of the outline check")
-- The client already has the session's time-out: the baseline's session
-- set it when it found the client running.
expect(table.concat(pokes(), " "), "LogonID=******* LogonID=", "the logon ID poked, emptied at the end")
expect(table.concat(messageBoxes(), " | "), "QUIRA-MERVA: Invalid logon ID format.  Please reenter.", "message boxes")
expectNothingLeft(before, "after the outline check")

-- Paragraph format, still online: no SIGNON, and the same client is not
-- entered again; signing off when done ends with SIGNOFF.
IniWrite("QUIRA-VK.INI", "OPTIONS", "RiruVivaFormat", "PARAGRAPH")
Quira.ClearTranscript()
ClearEvents()
local paragraph = retrieve("214 ARD 771", "ACME-1", function(dialog)
  chooseServices(dialog, true, false, false)
  ControlCommand(dialog, 123, "Check")
  ControlClick(dialog, 200)
  ControlClick(assert(WinWait("Save this Search?", nil, 10)), 1051)
end)
expect(paragraph.result, 4, "QUIRADIALOG of the paragraph check")
expect(table.concat(paragraph.answers, ","), "4,3,2", "QUIRADATA answers of the paragraph check")
expect(paragraph.after, 2, "QUIRADATA after the paragraph check")
expect(table.concat(paragraph.infos, " / "), "1|1|2|1|Riru-Viva / 1|1|2|2|Riru-Viva / 1|1|2|2|Riru-Viva",
       "QUIRAINFO 3-7 of the paragraph check")
expect(table.concat(commands(), " "),
       "[EXECUTE(.cl)] [EXECUTE(.ss;.es;.ACP 214 ARD 771)] [EXECUTE(.np)] [SIGNOFF()]",
       "the commands of the paragraph check")
expect(#pokes(), 0, "pokes of the paragraph check")
expect(#messageBoxes(), 0, "message boxes of the paragraph check")
expect(Quira.Status(), "OFFLINE", "the research client after signing off")
text = Doc.Text()
expectIn(text, "Lindqvist v. Marrow\r\n\r\nRIRU-VIVA HISTORY AND TREATMENT OF 214 ARD 771:\r\n\r\nParallel citations: 38 NVR 1045 (1988).",
         "the paragraph document's start")
expectIn(text, "Citing decisions: distinguished, Ostrander Mills Ltd. v. Quay Holdings, 220\r\nARD 301, 304",
         "citing decisions as a paragraph")
expectIn(text, "Use Reconsidered, 16 ALQ 502 (1994).", "the last paragraph")
expectNotIn(text, "   - ", "the paragraph format")
expectNotIn(text, "You have reached the END", "the paragraph document")
expectNothingLeft(before, "after the paragraph check")

-- A first document longer than the page threshold asks for its screens;
-- signing off and closing the research client when done leaves it closed.
IniWrite("QUIRA-VK.INI", "OPTIONS", "PageThreshhold", "2")
IniWrite("QUIRA-VK.INI", "OPTIONS", "RiruVivaFormat", "")
Quira.SetLogonId("QMV100A")
Quira.ClearTranscript()
ClearEvents()
local asked = {}
local closing = retrieve("214 ARD 771", "ACME-1", function(dialog)
  chooseServices(dialog, true, false, false)
  ControlCommand(dialog, 123, "Check")
  ControlCommand(dialog, 124, "Check")
  ControlClick(dialog, 200)
  ControlClick(assert(WinWait("Save this Search?", nil, 10)), 1051)
  local pages = assert(WinWait("[DIALOG:500]", nil, 60))
  asked[1] = ControlGetText(pages, 501) .. " | " .. ControlGetText(pages, 502) .. " | " .. ControlGetText(pages, 504) ..
             " | new " .. tostring(ControlCommand(pages, 1036, "IsChecked"))
  ControlSetText(pages, 504, "2")
  ControlClick(pages, 1)
end)
expect(closing.result, 4, "QUIRADIALOG of the long first document")
expect(asked[1], "Riru-Viva [214 ARD 771] | Document 1 (of 1) | 3 | new true", "the pages dialog of document 1")
expect(table.concat(closing.answers, ","), "4,3,2", "QUIRADATA answers of the long first document")
expect(table.concat(closing.infos, " / "), "1|1|3|1|Riru-Viva / 1|1|2|2|Riru-Viva / 1|1|2|2|Riru-Viva",
       "QUIRAINFO 3-7 of the long first document")
expect(table.concat(commands(), " "),
       "[SIGNON(*******,ACME-1)] [EXECUTE(.cl)] [EXECUTE(.ss;.es;.ACO 214 ARD 771)] [EXECUTE(.np)] [SIGNOFF()]",
       "the commands of the long first document")
expectIn(Doc.Text(), "LAW REVIEWS\r\n   - Sallow", "the two screens taken, in outline format again")
expect(WinExists("QUIRA-MERVA Research Software"), false, "the research client closed when done")
local now = Resources()
for _, kind in ipairs({"global", "clipboard", "hook", "timer", "hconv", "hdata", "file", "gdiobj"}) do
  expect(now[kind], before[kind], "with the research client closed: live " .. kind)
end
expect(now.window, before.window - 1, "with the research client closed: live windows")
-- Only Word's own DDE service is left: the macro runs in Word.
expect(now.ddeinst, 1, "with the research client closed: DDE instances")
Print("retrieval riru-viva: ok")
