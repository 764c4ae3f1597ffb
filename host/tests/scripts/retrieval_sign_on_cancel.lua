-- Signing on and cancelling a citation retrieval from a Word macro, as a
-- person meets them: a logon ID the service does not know (idlist.dll
-- hands it over) ends the sign-on with the message that names it, not
-- "Unable to connect"; then, signed on through the Logon dialog, Cancel in
-- the progress window between two screens makes the next QUIRADATA and
-- every later one answer 0 with no further command, and the logon ID is
-- emptied again when the session ends; then, still online with another
-- client (no SIGNON, the client entered), Esc in the progress window does
-- the same; Cancel while QUIRADATA waits for the research client makes
-- that call fail (-1) without an error box, and the later ones answer 0;
-- a research client that stays BUSY ends the wait at its time limit with
-- the error box that names the service; an account with deferred
-- documents answers the notice and has its client typed as an entry; and
-- the research client closed between two screens fails the next call with
-- the error box. The commands, the message boxes and what is left are
-- checked.
-- run options: --prelude @HERE@/lib/retrieval_session.lua
-- expect stdout: retrieval sign-on and cancel: ok

-- A logon ID the service does not know: the sign-on fails with the message
-- that names it, not "Unable to connect", and the research dialog ends
-- with 2. The person then signs the research client off.
Quira.SetLogonId("QMV999Z")
local before = baseline()
Quira.ClearTranscript()
ClearEvents()
local box = {}
local unknown = retrieve("214 ARD 771", "ACME-1", function(dialog)
  chooseServices(dialog, true, false, false)
  ControlClick(dialog, 200)
  ControlClick(assert(WinWait("Save this Search?", nil, 10)), 1051)
  box.caption, box.text = MsgBoxAnswer("OK", 60)
end)
expect(unknown.result, 2, "QUIRADIALOG with an unknown logon ID")
expect(box.caption .. ": " .. box.text,
       "QUIRA-MERVA: ******* is not a valid user id.\r\nEnter the correct one in the QUIRA-MERVA Setup Dialog and restart.",
       "the message about the logon ID, masked as it leaves the machine")
expect(table.concat(messageBoxes(), " | "),
       "QUIRA-MERVA: ******* is not a valid user id.\r\nEnter the correct one in the QUIRA-MERVA Setup Dialog and restart.",
       "the message boxes of the unknown logon ID (the event log masks it)")
expect(table.concat(commands(), " "), "[SIGNON(*******,ACME-1)]", "the commands with an unknown logon ID")
expect(Quira.Screen()[22]:sub(1, 23), "QMV999Z does not appear", "the research client's line 22")
expectNothingLeft(before, "after the unknown logon ID")
assert(DdeExecute("QUIRA", "SYSTEM", "[SIGNOFF()]"))
for _ = 1, 100 do
  if Quira.Status() == "OFFLINE" then break end
  Sleep(100)
end
expect(Quira.Status(), "OFFLINE", "the research client signed off")

-- Cancel in the progress window between two screens: the next QUIRADATA
-- and every later one answer 0 without another command; the logon ID the
-- Logon dialog set is emptied when the session ends.
Quira.SetLogonId("")
Quira.ClearTranscript()
ClearEvents()
local progressSeen = {}
local pasted = false
local function waitForScreen(progress)
  while not pasted do Sleep(50) end
  progressSeen.active = WinGetState(progress).active
  progressSeen.text = WinGetText(progress)
end
local function letTheUserAct()
  pasted = true
  Sleep(500)
end
local cancelled = retrieve("214 ARD 771", "ACME-1", function(dialog)
  chooseServices(dialog, true, false, false)
  ControlClick(dialog, 200)
  ControlClick(assert(WinWait("Save this Search?", nil, 10)), 1051)
  local logon = assert(WinWait("Logon", nil, 30))
  ControlSetText(logon, 102, "QMV100A")
  ControlClick(logon, 1)
  local progress = assert(WinWait("[DIALOG:300]", nil, 60))
  waitForScreen(progress)
  ControlClick(progress, 301)
  progressSeen.closed = WinWaitClose(progress, nil, 30)
end, letTheUserAct)
expect(cancelled.result, 4, "QUIRADIALOG before Cancel")
expect(table.concat(cancelled.answers, ","), "4,0", "QUIRADATA answers with Cancel")
expect(cancelled.after .. "," .. cancelled.again, "0,0", "QUIRADATA after Cancel")
expect(table.concat(cancelled.infos, " / "), "1|1|3|1|Riru-Viva / 1|1|3|2|Riru-Viva", "QUIRAINFO 3-7 before Cancel")
expect(progressSeen.active, true, "the progress window in front")
expectIn(progressSeen.text, "Riru-Viva [214 ARD 771]", "the progress window's title line")
expect(progressSeen.closed, true, "the progress window after Cancel")
expect(table.concat(commands(), " "), "[SIGNON(*******,ACME-1)] [EXECUTE(.cl)] [EXECUTE(.ss;.es;.ACO 214 ARD 771)]",
       "the commands with Cancel")
expect(table.concat(pokes(), " "), "LogonID=******* LogonID=", "the logon ID set, then emptied")
expectIn(Doc.Text(), "Lindqvist v. Marrow\r\n", "the screen before Cancel")
expectNotIn(Doc.Text(), "LAW REVIEWS", "the screens after Cancel")
expect(#messageBoxes(), 0, "message boxes with Cancel")
expectNothingLeft(before, "after Cancel")

-- Still online, with another client: no SIGNON, the client is entered.
-- Esc in the progress window cancels as its button does.
Quira.ClearTranscript()
ClearEvents()
pasted = false
progressSeen = {}
local escaped = retrieve("214 ARD 771", "ACME-2", function(dialog)
  chooseServices(dialog, true, false, false)
  ControlClick(dialog, 200)
  ControlClick(assert(WinWait("Save this Search?", nil, 10)), 1051)
  local progress = assert(WinWait("[DIALOG:300]", nil, 60))
  waitForScreen(progress)
  Send("{ESC}")
  progressSeen.closed = WinWaitClose(progress, nil, 30)
end, letTheUserAct)
expect(escaped.result, 4, "QUIRADIALOG before Esc")
expect(table.concat(escaped.answers, ","), "4,0", "QUIRADATA answers with Esc")
expect(escaped.after .. "," .. escaped.again, "0,0", "QUIRADATA after Esc")
expect(progressSeen.active, true, "the progress window in front for Esc")
expect(progressSeen.closed, true, "the progress window after Esc")
expect(table.concat(commands(), " "),
       "[EXECUTE(.ss;.es)] [CLIENT(ACME-2)] [EXECUTE(.cl)] [EXECUTE(.ss;.es;.ACO 214 ARD 771)]",
       "the commands with Esc, already online")
expect(#pokes(), 0, "pokes with Esc")
expect(#messageBoxes(), 0, "message boxes with Esc")
expectNothingLeft(before, "after Esc")

-- Cancel while QUIRADATA waits for the research client's next screen: the
-- wait fails, so that call answers -1, with no error box; every later
-- call answers 0.
Quira.ClearTranscript()
ClearEvents()
pasted = false
progressSeen = {}
local waiting = retrieve("214 ARD 771", "ACME-1", function(dialog)
  chooseServices(dialog, true, false, false)
  ControlClick(dialog, 200)
  ControlClick(assert(WinWait("Save this Search?", nil, 10)), 1051)
  local progress = assert(WinWait("[DIALOG:300]", nil, 60))
  while not pasted do Sleep(10) end
  Sleep(100)
  ControlClick(progress, 301)
  progressSeen.closed = WinWaitClose(progress, nil, 30)
end, function() pasted = true end)
expect(table.concat(waiting.answers, ","), "4,-1", "QUIRADATA answers with Cancel during a wait")
expect(waiting.after .. "," .. waiting.again, "0,0", "QUIRADATA after Cancel during a wait")
expect(progressSeen.closed, true, "the progress window after Cancel during a wait")
expect(table.concat(commands(), " "),
       "[EXECUTE(.ss;.es)] [CLIENT(ACME-1)] [EXECUTE(.cl)] [EXECUTE(.ss;.es;.ACO 214 ARD 771)] [EXECUTE(.np)]",
       "the commands with Cancel during a wait")
expect(#messageBoxes(), 0, "message boxes with Cancel during a wait")
expectNothingLeft(before, "after Cancel during a wait")

-- A research client that stays BUSY after ".np": the wait gives up at its
-- time limit (ten minutes now), the error box names the service, and the
-- call answers -1.
Quira.ClearTranscript()
ClearEvents()
local stuck = false
Quira.Handle{
  execute = function(command)
    if command == "[EXECUTE(.np)]" then stuck = true return true end
  end,
  request = function(item)
    if stuck and item == "Status" then return "BUSY\r\n" end
  end,
}
local failed = {}
User(function()
  local dialog = assert(WinWait(research, nil, 30))
  chooseServices(dialog, true, false, false)
  ControlClick(dialog, 200)
  ControlClick(assert(WinWait("Save this Search?", nil, 10)), 1051)
  failed.caption, failed.text = MsgBoxAnswer("OK", 3600)
end)
expect(QUIRADIALOG(caller, "214 ARD 771", "ACME-1", "Microsoft Word", "6.0", 0, 0, 0), 4, "QUIRADIALOG, BUSY later")
expect(QUIRADATA(caller), 4, "the first screen, BUSY later")
assert(Doc.Paste())
local waited = TimerInit()
expect(QUIRADATA(caller), -1, "QUIRADATA while the research client stays BUSY")
local seconds = TimerDiff(waited) / 1000
for _ = 1, 20 do
  if UserDone() then break end
  Sleep(100)
end
expect(seconds > 60 and seconds < 3600, true, "the wait for the research client, " .. seconds .. " s")
expect(failed.caption .. ": " .. failed.text, "QUIRA-MERVA: Error Communicating with QUIRA-MERVA.\n\n(Riru-Viva)",
       "the error box, BUSY")
expect(WinExists("[DIALOG:300]"), false, "the progress window after the failure")
QUIRAENDSESSION()
Quira.Handle{}
Quira.SetStatus("READY")
expect(UserDone(), true, "the user of the BUSY research client finished")
expect(count(commands(), "[EXECUTE(.np)]"), 1, "page forward commands, BUSY")
expectNothingLeft(before, "after the BUSY research client")

-- An account with documents waiting for deferred delivery, signed on
-- afresh: the notice is answered "n", and the client is then typed as an
-- entry rather than sent with CLIENT. The research client is minimised
-- once signed on, and Word is in front again at the end.
assert(DdeExecute("QUIRA", "SYSTEM", "[SIGNOFF()]"))
for _ = 1, 100 do
  if Quira.Status() == "OFFLINE" then break end
  Sleep(100)
end
Quira.SetLogonId("QMV300C")
Quira.ClearTranscript()
ClearEvents()
local deferred = retrieve("214 ARD 771", "ACME-1", function(dialog)
  chooseServices(dialog, true, false, false)
  ControlClick(dialog, 200)
  ControlClick(assert(WinWait("Save this Search?", nil, 10)), 1051)
end)
expect(deferred.result, 4, "QUIRADIALOG with deferred documents")
expect(table.concat(deferred.answers, ","), "4,3,3,2", "QUIRADATA answers with deferred documents")
expect(table.concat(commands(), " "),
       "[SIGNON(*******,ACME-1)] [EXECUTE(n)] [EXECUTE(.ss;.es)] [EXECUTE(ACME-1)] [EXECUTE(.cl)] " ..
       "[EXECUTE(.ss;.es;.ACO 214 ARD 771)] [EXECUTE(.np)] [EXECUTE(.np)]", "the commands with deferred documents")
expect(WinGetState("QUIRA-MERVA Research Software").minimized, true, "the research client once signed on")
expect(WinGetState(caller).active, true, "Word at the end")
expect(#messageBoxes(), 0, "message boxes with deferred documents")
expectNothingLeft(before, "after the deferred documents")

-- The person closes the research client between two screens: the next
-- QUIRADATA cannot page forward, shows the error box and answers -1, and
-- ending the session leaves nothing but what the research client took.
Quira.ClearTranscript()
ClearEvents()
local lost = {}
User(function()
  local dialog = assert(WinWait(research, nil, 30))
  chooseServices(dialog, true, false, false)
  ControlClick(dialog, 200)
  ControlClick(assert(WinWait("Save this Search?", nil, 10)), 1051)
  lost.caption, lost.text = MsgBoxAnswer("OK", 600)
end)
expect(QUIRADIALOG(caller, "214 ARD 771", "ACME-1", "Microsoft Word", "6.0", 0, 0, 0), 4, "QUIRADIALOG, client closed later")
expect(QUIRADATA(caller), 4, "the first screen, client closed later")
assert(Doc.Paste())
assert(WinClose("QUIRA-MERVA Research Software"))
assert(WinWaitClose("QUIRA-MERVA Research Software", nil, 10))
expect(QUIRADATA(caller), -1, "QUIRADATA with the research client closed")
for _ = 1, 20 do
  if UserDone() then break end
  Sleep(100)
end
expect(tostring(lost.caption) .. ": " .. tostring(lost.text),
       "QUIRA-MERVA: Error Communicating with QUIRA-MERVA.\n\n(Riru-Viva)", "the error box, client closed")
expect(WinExists("[DIALOG:300]"), false, "the progress window, client closed")
QUIRAENDSESSION()
local now = Resources()
for _, kind in ipairs({"global", "clipboard", "hook", "timer", "hconv", "hdata", "file", "gdiobj"}) do
  expect(now[kind], before[kind], "with the research client closed: live " .. kind)
end
expect(now.window, before.window - 1, "with the research client closed: live windows")
-- Only Word's own DDE service is left: the macro runs in Word.
expect(now.ddeinst, 1, "with the research client closed: DDE instances")
Print("retrieval sign-on and cancel: ok")
