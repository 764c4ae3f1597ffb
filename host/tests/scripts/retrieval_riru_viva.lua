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
-- expect stdout: retrieval riru-viva: ok

local QUIRADIALOG = Declare("QUIRA-VK.DLL", "QUIRADIALOG")
local QUIRADATA = Declare("QUIRA-VK.DLL", "QUIRADATA")
local QUIRAINFO = Declare("QUIRA-VK.DLL", "QUIRAINFO")
local QUIRAENDSESSION = Declare("QUIRA-VK.DLL", "QUIRAENDSESSION")
local caller = MacroWindow()
local research = "[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]"
local kRetrievalReady = 4

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end
local function expectIn(text, part, what)
  if not text:find(part, 1, true) then error(what .. ": expected to hold \"" .. part .. "\", got:\n" .. text, 2) end
end
local function expectNotIn(text, part, what)
  if text:find(part, 1, true) then error(what .. ": expected not to hold \"" .. part .. "\", got:\n" .. text, 2) end
end

-- The research client's transcript since it was last cleared: the commands
-- it was sent and the items poked into it.
local function commands()
  local out = {}
  for _, e in ipairs(Quira.Transcript()) do
    if e.kind == "execute" then out[#out + 1] = e.data end
  end
  return out
end
local function pokes()
  local out = {}
  for _, e in ipairs(Quira.Transcript()) do
    if e.kind == "poke" then out[#out + 1] = e.item .. "=" .. e.data end
  end
  return out
end
local function count(list, value)
  local n = 0
  for _, v in ipairs(list) do if v == value then n = n + 1 end end
  return n
end
local function messageBoxes()
  local out = {}
  for _, e in ipairs(Events("msgbox")) do out[#out + 1] = e.caption .. ": " .. e.text end
  return out
end

-- What a finished retrieval must leave as it found it: the research client
-- running, a text on the clipboard (a delivered screen replaces it), and
-- the fonts the library keeps from its first research dialog until it is
-- unloaded (a research dialog closed at once makes them).
local function baseline()
  if not WinExists("QUIRA-MERVA Research Software") then
    Run("C:\\QUIRA\\QUIRA.EXE")
    assert(WinWait("QUIRA-MERVA Research Software", nil, 10))
  end
  User(function() ControlClick(assert(WinWait(research, nil, 30)), 2) end)
  expect(QUIRADIALOG(caller, "", "", "Microsoft Word", "6.0", 0, 0, 0), 0, "the research dialog closed at once")
  ClipPut("before the retrieval")
  return Resources()
end
local function expectNothingLeft(before, what)
  local now = Resources()
  for kind, n in pairs(before) do expect(now[kind], n, what .. ": live " .. kind) end
end

-- QUIRAINFO types 3 to 7: documents found, current document, screens to
-- retrieve, screen being retrieved, the service's name.
local function info()
  local t = {}
  for type = 3, 7 do t[#t + 1] = QUIRAINFO(caller, type) end
  local screens, screen = tonumber(t[3]), tonumber(t[4])
  if screens and screen and screen > screens then
    error("QUIRAINFO type 6 (" .. t[4] .. ") is above the screen count (" .. t[3] .. ")", 2)
  end
  return table.concat(t, "|")
end

-- One citation check as a user makes it: `act` works the research dialog
-- (and whatever follows it) while QUIRADIALOG runs; on 4 the macro pulls
-- every screen with QUIRADATA and pastes it, as the shipped macro does.
-- Answers the dialog's result, the QUIRADATA answers, the screens delivered
-- and QUIRAINFO after the dialog and after each screen; `between(n)` runs
-- after screen n was pasted, `page` is QUIRADIALOG's opening argument.
local function retrieve(citation, client, act, between, page)
  User(function() act(assert(WinWait(research, nil, 30))) end)
  local run = {answers = {}, screens = {}, infos = {}}
  run.result = QUIRADIALOG(caller, citation, client, "Microsoft Word", "6.0", page or 0, 0, 0)
  if run.result == kRetrievalReady then
    run.infos[1] = info()
    while true do
      local answer = QUIRADATA(caller)
      run.answers[#run.answers + 1] = answer
      if answer < 3 then break end
      if answer == 4 then Doc.New() end
      run.screens[#run.screens + 1] = ClipGet()
      assert(Doc.Paste())
      run.infos[#run.infos + 1] = info()
      if between then between(#run.screens) end
    end
    run.after = QUIRADATA(caller)
    run.again = QUIRADATA(caller)
  end
  QUIRAENDSESSION()
  for _ = 1, 20 do
    if UserDone() then break end
    Sleep(100)
  end
  expect(UserDone(), true, "the user of " .. citation .. " finished")
  return run
end

-- The services of the Citation page, checked as named.
local function chooseServices(dialog, riruViva, ruzaruvu, quirasee)
  ControlCommand(dialog, 102, riruViva and "Check" or "UnCheck")
  ControlCommand(dialog, 103, ruzaruvu and "Check" or "UnCheck")
  ControlCommand(dialog, 104, quirasee and "Check" or "UnCheck")
end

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
expect(table.concat(pokes(), " "), "Timeout=5 LogonID=******* LogonID=", "the logon ID poked, emptied at the end")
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
expect(now.ddeinst, 0, "with the research client closed: DDE instances")
Print("retrieval riru-viva: ok")
