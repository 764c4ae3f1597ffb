-- A wait nothing can end (no time-out at all) stops the run with the
-- machine's deadlock report: exit 3, what each task waits for, the open
-- windows.
-- expect exit: 3
-- expect stderr: deadlock: every task waits and nothing is due
-- expect stderr: WINWORD: waits for a message (WinWait [TITLE:A window nobody opens])
-- expect stderr: [OpusApp] "Microsoft Word - Document1"

WinWait("A window nobody opens", nil, math.huge)
Print("not reached")
