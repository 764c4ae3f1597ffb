-- A limit of real time must be a positive number of seconds.
-- run options: --timeout 0
-- expect exit: 2
-- expect stderr: --timeout is a number of seconds above 0
Print("not reached")
