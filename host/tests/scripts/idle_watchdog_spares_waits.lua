-- The idle watchdog stops only runs that wait for input nobody gives: a
-- long Sleep and a long wait with a time-out end by themselves, and a
-- research client polling its status meanwhile does not count as a hang.
-- expect stdout: idle_watchdog_spares_waits: ok

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end

expect(Run("C:\\QUIRA\\QUIRA.EXE") > 31, true, "the research client starts")
assert(WinWait("QUIRA-MERVA", nil, 5))

local t = TimerInit()
Sleep(25 * 60 * 1000)
expect(TimerDiff(t), 25 * 60 * 1000, "a 25-minute sleep runs to its end")

t = TimerInit()
local h, why = WinWait("A window nobody opens", nil, 20 * 60)
expect(h, nil, "no such window")
expect(why:match("^timeout"), "timeout", "the wait ran into its time-out")
expect(TimerDiff(t), 20 * 60 * 1000, "after its 20 minutes")
Print("idle_watchdog_spares_waits: ok")
