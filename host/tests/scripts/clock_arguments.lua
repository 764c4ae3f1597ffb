-- The clock functions refuse what is no time: a start no TimerInit gave
-- that cannot be subtracted, and dates that do not exist or have negative
-- or malformed fields.
-- expect stdout: clock arguments: ok

local function refused(fn, arg, message)
  local ok, why = pcall(fn, arg)
  if ok or not tostring(why):find(message, 1, true) then
    error(("%s refused %q with %q, got %s"):format(message, tostring(arg), message, tostring(why)), 2)
  end
end

refused(TimerDiff, math.mininteger, "is not a time TimerInit answered")
local start = TimerInit()
Sleep(1000)
if TimerDiff(start) ~= 1000 then error("a second is 1000 ms, got " .. TimerDiff(start)) end
if TimerDiff(start + 5000) ~= -4000 then error("a deadline ahead gives a negative difference") end

for _, text in ipairs({"2024-02-31 10:00:00", "2023-02-29 00:00:00", "2024-04-31 00:00:00", "2024-13-01 00:00:00",
                       "2024-00-10 00:00:00", "2024-01-01 -1:00:00", "2024-01-01 00:-5:00", "2024-01-01 00:00:-1",
                       "-100-01-01 00:00:00", "2024-01-01 24:00:00", "2024-01-01 00:00:60", "2024-1-01 00:00:00",
                       "2024-01-01 00:00:00x", "1969-12-31 23:59:59", " 2024-01-01 00:00:00", "2024-+1-01 00:00:00"}) do
  refused(SetClock, text, "is not a date and time")
end
SetClock("2024-02-29 23:59:59")
Print("clock arguments: ok")
