-- --events FILE and --transcript FILE write the machine's event log and the
-- research client's transcript whole as they grow (the memory keeps a
-- bounded window of each); what the script cleared is in the files too.
-- run options: --events @OUT@/events.txt --transcript @OUT@/transcript.txt
-- expect contents: @OUT@/events.txt: exec commandline="C:\QUIRA\QUIRA.EXE"
-- expect contents: @OUT@/events.txt: item="Timeout" format="1" mode="sync" transaction="2" result="data" answer="30\r\n"
-- expect contents: @OUT@/transcript.txt: request System Status -> data "READY"
-- expect contents: @OUT@/transcript.txt: request System Timeout -> data
-- expect stdout: records_to_files: ok

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end

assert(Run("C:\\QUIRA\\QUIRA.EXE") > 31)
assert(WinWait("QUIRA-MERVA Research Software", nil, 5))
Quira.SetStatus("READY")
assert(DdeRequest("QUIRA", "SYSTEM", "Status"))
ClearEvents()
Quira.ClearTranscript()
assert(DdeRequest("QUIRA", "SYSTEM", "Timeout"))
expect(Events().dropped, 0, "nothing dropped from a short run's events")
expect(Quira.Transcript().dropped, 0, "nor from its transcript")
Print("records_to_files: ok")
