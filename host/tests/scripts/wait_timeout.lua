-- A wait that runs out of virtual time answers nil and a message that
-- names what it waited for and lists the open windows, in the macro and in
-- a user alike; the time passes on the machine's clock only.
-- expect stdout: wait_timeout: ok

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end
local function contains(text, part, what)
  if not tostring(text):find(part, 1, true) then
    error(what .. ": \"" .. tostring(text) .. "\" lacks \"" .. part .. "\"", 2)
  end
end

local t = TimerInit()
local w, message = WinWait("Research Results", nil, 5)
expect(w, nil, "WinWait for a window nobody opens")
contains(message, "timeout: no window [TITLE:Research Results] after 5 s", "its message")
contains(message, '[OpusApp] "Microsoft Word - Document1"', "the open windows in its message")
expect(TimerDiff(t), 5000, "virtual time waited")

-- Without a time-out argument the option's applies.
expect(Opt("WinWaitTimeout"), 30, "the default time-out")
Opt("WinWaitTimeout", 0.25)
t = TimerInit()
expect(WinWait("[CLASS:#32770]"), nil, "WinWait with the option's time-out")
expect(TimerDiff(t), 250, "virtual time of the option's time-out")

-- A window that is there is found at once.
t = TimerInit()
expect(WinWaitActive("microsoft word"), MacroWindow(), "WinWaitActive on the active Word")
expect(TimerDiff(t), 0, "a wait that holds at once")

local closed, why = WinWaitClose(MacroWindow(), nil, 1.5)
expect(closed, nil, "WinWaitClose on a window that stays")
contains(why, "timeout: still open:", "its message")

-- In a user, the same.
local userMessage
User(function()
  local found
  found, userMessage = WinWaitActive("QUIRA-MERVA", nil, 2)
  expect(found, nil, "the user's wait")
end)
Sleep(3000)
expect(UserDone(), true, "the user finished")
contains(userMessage, "timeout: no active window [TITLE:QUIRA-MERVA; ACTIVE] after 2 s", "the user's message")
contains(userMessage, "open windows:", "the user's message lists the windows")
Print("wait_timeout: ok")
