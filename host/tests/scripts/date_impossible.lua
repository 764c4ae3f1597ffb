-- A date that does not exist is a usage error before anything runs.
-- run options: --date "2024-02-31 10:00:00"
-- expect exit: 2
-- expect stderr: --date "2024-02-31 10:00:00" is not a date and time
Print("not reached")
