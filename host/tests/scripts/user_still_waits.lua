-- A script whose main chunk ends while a user still waits fails, naming
-- the step the user waits in.
-- expect exit: 1
-- expect stderr: the script ended while a user still waits: user1 in WinWait [TITLE:Save As]

User(function() WinWait("Save As", nil, 60) end)
Sleep(10)
