-- A macro that never waits is stopped by the limit of real time, whatever
-- its pcalls do, with the machine's report and exit 3.
-- run options: --timeout 0.2
-- expect exit: 3
-- expect stderr: time limit of 0.2 s of real time reached
-- expect stderr: tasks:
while true do
  pcall(function() while true do end end)
end
