-- An error inside a research client handler fails the script with the
-- handler's message, file and line, and a traceback.
-- expect exit: 1
-- expect stderr: quira_handler_error.lua:9: the handler broke
-- expect stderr: stack traceback:

Run("C:\\QUIRA\\QUIRA.EXE")
WinWait("QUIRA-MERVA", nil, 5)
Quira.Handle{request = function(item) error("the handler broke") end}
DdeRequest("QUIRA", "SYSTEM", "line1", 5)
Print("not reached")
