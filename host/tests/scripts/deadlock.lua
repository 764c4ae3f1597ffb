-- A wait nothing can end (no time-out at all) stops the run with the
-- machine's deadlock report: exit 3, what each task waits for, the open
-- windows, and the step that failed last before it.
-- expect exit: 3
-- expect stderr: deadlock: every task waits and nothing is due
-- expect stderr: WINWORD: waits for a message (WinWait [TITLE:A window nobody opens])
-- expect stderr: [OpusApp] "Microsoft Word - Document1"
-- expect stderr: the last failed step: WinWait: timeout: no window [TITLE:A dialog that never came] after 0.5 s

WinWait("A dialog that never came", nil, 0.5)
WinWait("A window nobody opens", nil, math.huge)
Print("not reached")
