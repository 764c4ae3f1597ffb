-- Users are tasks of their own: they act while the macro waits, several at
-- once, on the machine's virtual time.
-- expect stdout: users: ok

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end

local order = {}
local start = TimerInit()
User(function() Sleep(2000); order[#order + 1] = "first at " .. TimerDiff(start) end)
User(function() Sleep(500); order[#order + 1] = "second at " .. TimerDiff(start) end)
expect(UserDone(), false, "users that have not finished")
Sleep(3000)
expect(UserDone(), true, "both finished")
expect(table.concat(order, ", "), "second at 500, first at 2000", "the order on virtual time")
expect(TimerDiff(start), 3000, "the macro's own time")
Print("users: ok")
