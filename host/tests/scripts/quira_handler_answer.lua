-- A handler that answers what its transaction cannot carry fails the
-- script and says what it may answer.
-- expect exit: 1
-- expect stderr: Quira.Handle: a request handler returns a text, false, Quira.NoAnswer or nil, not a number

Run("C:\\QUIRA\\QUIRA.EXE")
WinWait("QUIRA-MERVA", nil, 5)
Quira.Handle{request = function(item) return 42 end}
DdeRequest("QUIRA", "SYSTEM", "line1", 5)
Print("not reached")
