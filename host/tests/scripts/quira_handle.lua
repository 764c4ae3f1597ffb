-- Quira.Handle scripts the research client's answers: a request handler
-- answers a text, answers without data (false) or does not answer at all
-- (Quira.NoAnswer: the caller's wait runs into its time-out); nil leaves
-- the transaction to the built-in behaviour. Execute and poke handlers
-- acknowledge, refuse or do not answer. Handlers run in the client's task.
-- expect stdout: quira_handle: ok

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end

Quira.SetLatency(25)
expect(Run("C:\\QUIRA\\QUIRA.EXE") > 31, true, "the research client starts")
WinWait("QUIRA-MERVA", nil, 5)

local seen = {}
Quira.Handle{
  request = function(item)
    seen[#seen + 1] = item
    if item == "line1" then return "SCRIPTED FIRST LINE\r\n" end
    if item == "line2" then return "" end
    if item == "line3" then return false end
    if item == "line4" then
      Quira.SetStatus("BUSY")
      return Quira.NoAnswer
    end
  end,
  execute = function(command)
    if command == "[EXECUTE(.ss)]" then return true end
    if command == "[EXECUTE(.es)]" then return false end
    if command == "[SIGNOFF()]" then return Quira.NoAnswer end
  end,
  poke = function(item, value)
    if item == "Timeout" and value == "99" then return false end
  end,
}

expect(DdeRequest("QUIRA", "SYSTEM", "line1"), "SCRIPTED FIRST LINE\r\n", "an answer")
expect(DdeRequest("QUIRA", "SYSTEM", "line2"), "", "an answer holding an empty text")
local data, why = DdeRequest("QUIRA", "SYSTEM", "line3")
expect(data, nil, "an answer without data")
expect(why, "no data", "its reason")
local t = TimerInit()
data, why = DdeRequest("QUIRA", "SYSTEM", "line4", 3)
expect(data, nil, "no answer at all")
expect(why, "timeout", "its reason")
-- The connect takes the client's latency, then the request waits its 3 s.
expect(TimerDiff(t), 25 + 3000, "the caller waited into its time-out")
expect(Quira.Status(), "BUSY", "the handler changed the status")
expect(DdeRequest("QUIRA", "SYSTEM", "Status"), "BUSY\r\n", "nil leaves a request to the client")
expect(table.concat(seen, ","), "line1,line2,line3,line4,Status", "the requests the handler saw")

expect(DdeExecute("QUIRA", "SYSTEM", "[EXECUTE(.ss)]"), true, "an acknowledged command")
expect(select(2, DdeExecute("QUIRA", "SYSTEM", "[EXECUTE(.es)]")), "refused", "a refused command")
expect(select(2, DdeExecute("QUIRA", "SYSTEM", "[SIGNOFF()]", 2)), "timeout", "a command nobody answers")
expect(select(2, DdePoke("QUIRA", "SYSTEM", "Timeout", "99")), "refused", "a refused poke")
expect(DdePoke("QUIRA", "SYSTEM", "Timeout", "45"), true, "a poke left to the client")
expect(DdeRequest("QUIRA", "SYSTEM", "Timeout"), "45\r\n", "the client took it")

local outcomes = {}
for _, e in ipairs(Quira.Transcript()) do
  if e.kind ~= "connect" and e.kind ~= "disconnect" then
    outcomes[#outcomes + 1] = e.item .. e.data .. "=" .. e.outcome .. (e.scripted and "*" or "")
  end
end
expect(table.concat(outcomes, " "),
       "line1=data* line2=data* line3=nodata* line4=noanswer* Status=data " ..
       "[EXECUTE(.ss)]=ack* [EXECUTE(.es)]=refused* [SIGNOFF()]=noanswer* Timeout99=refused* Timeout45=ack Timeout=data",
       "the transcript")

-- The screen and the status, read and set.
expect(#Quira.Screen(), 24, "a screen of 24 lines")
expect(Quira.SetScreen{"ONE", "TWO"}, true, "SetScreen")
Quira.Handle{}
expect(DdeRequest("QUIRA", "SYSTEM", "line2"), "TWO\r\n", "the set screen over DDE")
expect(select(2, DdeRequest("QUIRA", "SYSTEM", "line3")), "no data", "a line the screen does not have")
local lines = {}
for i = 1, 25 do lines[i] = "x" end
expect(select(2, Quira.SetScreen(lines)), "a screen has at most 24 lines, not 25", "too many lines")
local ok, err = pcall(Quira.SetStatus, "SLEEPING")
expect(ok, false, "an unknown status")
expect(err:find("none of OFFLINE, DIALING, BUSY, READY, TIMEOUT", 1, true) ~= nil, true, err)
ok, err = pcall(Quira.Handle, {reqest = function() end})
expect(err:find("the handlers are request, poke and execute", 1, true) ~= nil, true, err)
expect(tostring(Quira.NoAnswer), "Quira.NoAnswer", "NoAnswer's name")
Print("quira_handle: ok")
