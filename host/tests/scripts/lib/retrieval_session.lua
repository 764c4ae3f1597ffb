-- What the host's retrieval scripts share: the session's exports, the
-- checks, the research client's transcript read as lists, the baseline of
-- live objects, QUIRAINFO 3-7 with its bound, and one citation check run as
-- a person runs it. Run first with
-- `-- run options: --prelude @HERE@/lib/retrieval_session.lua`.

QUIRADIALOG = Declare("QUIRA-VK.DLL", "QUIRADIALOG")
QUIRADATA = Declare("QUIRA-VK.DLL", "QUIRADATA")
QUIRAINFO = Declare("QUIRA-VK.DLL", "QUIRAINFO")
QUIRAENDSESSION = Declare("QUIRA-VK.DLL", "QUIRAENDSESSION")
caller = MacroWindow()
research = "[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]"
kRetrievalReady = 4

function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end
function expectIn(text, part, what)
  if not text:find(part, 1, true) then error(what .. ": expected to hold \"" .. part .. "\", got:\n" .. text, 2) end
end
function expectNotIn(text, part, what)
  if text:find(part, 1, true) then error(what .. ": expected not to hold \"" .. part .. "\", got:\n" .. text, 2) end
end

-- The research client's transcript since it was last cleared: the commands
-- it was sent and the items poked into it.
function commands()
  local out = {}
  for _, e in ipairs(Quira.Transcript()) do
    if e.kind == "execute" then out[#out + 1] = e.data end
  end
  return out
end
function pokes()
  local out = {}
  for _, e in ipairs(Quira.Transcript()) do
    if e.kind == "poke" then out[#out + 1] = e.item .. "=" .. e.data end
  end
  return out
end
function count(list, value)
  local n = 0
  for _, v in ipairs(list) do if v == value then n = n + 1 end end
  return n
end
function messageBoxes()
  local out = {}
  for _, e in ipairs(Events("msgbox")) do out[#out + 1] = e.caption .. ": " .. e.text end
  return out
end

-- What a finished retrieval must leave as it found it: the research client
-- running, a text on the clipboard (a delivered screen replaces it), and
-- the fonts the library keeps from its first research dialog until it is
-- unloaded (a research dialog closed at once makes them).
function baseline()
  if not WinExists("QUIRA-MERVA Research Software") then
    Run("C:\\QUIRA\\QUIRA.EXE")
    assert(WinWait("QUIRA-MERVA Research Software", nil, 10))
  end
  User(function() ControlClick(assert(WinWait(research, nil, 30)), 2) end)
  expect(QUIRADIALOG(caller, "", "", "Microsoft Word", "6.0", 0, 0, 0), 0, "the research dialog closed at once")
  ClipPut("before the retrieval")
  return Resources()
end
function expectNothingLeft(before, what)
  local now = Resources()
  for kind, n in pairs(before) do expect(now[kind], n, what .. ": live " .. kind) end
end

-- QUIRAINFO types 3 to 7: documents found, current document, screens to
-- retrieve, screen being retrieved, the service's name.
function info()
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
function retrieve(citation, client, act, between, page)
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
function chooseServices(dialog, riruViva, ruzaruvu, quirasee)
  ControlCommand(dialog, 102, riruViva and "Check" or "UnCheck")
  ControlCommand(dialog, 103, ruzaruvu and "Check" or "UnCheck")
  ControlCommand(dialog, 104, quirasee and "Check" or "UnCheck")
end

-- A person retrieving the case the research dialog shows with QUIRASEE for
-- the client, as a download into `target` (its entry in the targets list)
-- saved as `file`, declining to save the search. Answers the request the
-- dialog showed.
function downloadAsPerson(dialog, client, target, file)
  local request = ControlGetText(dialog, 114)
  ControlSetText(dialog, 112, client)
  chooseServices(dialog, false, false, true)
  assert(ControlCommand(dialog, 125, "SelectString", target))
  ControlClick(dialog, 200)
  ControlClick(assert(WinWait("Save this Search?", nil, 10)), 1051)
  local chooser = assert(WinWait("[CLASS:#32770; TITLE:Enter Filename for ]", nil, 60))
  local asked = WinGetTitle(chooser)
  ControlSetText(chooser, 1152, file)
  ControlClick(chooser, 1)
  assert(WinWaitClose(chooser, nil, 10))
  return request, asked
end

-- The one-case service the delivery scripts retrieve from: the account
-- QMV100A, the library ARDLAW;CASES and the case 77 ARD 7 (Corrin v. Dale),
-- with C:\TEMP for the temporary files.
function useDeliveryCorpus()
  local corpus = {
    "[account]", "logon: QMV100A", "name: Delivery Clinic",
    "[library]", "name: ARDLAW", "title: Ardenian Law", "file: CASES Decisions",
    "[case]", "cite: 77 ARD 7", "name: Corrin v. Dale", "court: Supreme Court of Ardenia", "date: 1999-03-02",
    "pages: 7-9", "source: ARDLAW;CASES", "text:",
    "| The appeal is dismissed.", "| Costs follow the event.",
  }
  assert(FileWrite("C:\\DELIVER.TXT", table.concat(corpus, "\r\n") .. "\r\n"))
  Quira.LoadCorpus("C:\\DELIVER.TXT")
  Quira.SetLogonId("QMV100A")
  EnvSet("TMP", "C:\\TEMP")
end
