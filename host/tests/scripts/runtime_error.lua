-- A script error ends the run with exit 1, the message with the script's
-- file and line, and a traceback.
-- expect exit: 1
-- expect stderr: runtime_error.lua:9: the check failed
-- expect stderr: stack traceback:
-- expect stderr: runtime_error.lua:11: in local 'check'
-- expect stdout: before the error

local function fail() error("the check failed") end
local function check()
  fail()
end
Print("before the error")
check()
Print("not reached")
