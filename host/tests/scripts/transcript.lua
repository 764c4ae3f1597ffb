-- --transcript FILE writes the research client's transcript when the run
-- ends; logon IDs are masked in it.
-- run options: --transcript @OUT@/transcript.txt
-- expect file: @OUT@/transcript.txt
-- expect stdout: transcript: ok

Run("C:\\QUIRA\\QUIRA.EXE")
WinWait("QUIRA-MERVA", nil, 5)
Quira.SetLogonId("QRS5678")
assert(DdeRequest("QUIRA", "SYSTEM", "LogonID") == "QRS5678\r\n")
local last = Quira.Transcript()[2]
assert(last.kind == "request" and last.item == "LogonID" and not last.answer:find("QRS5678"), last.text)
Print("transcript: ok")
