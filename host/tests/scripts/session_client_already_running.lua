-- A research client that is already running when QUIRADIALOG starts: the
-- session makes sure of its conversation and asks its status before the
-- research dialog shows, so the status panel reads "Online" at once for a
-- client that is signed on and "Offline" for one that is not (without the
-- look the session clock takes every twelve seconds).
-- run options: --prelude @HERE@/lib/session_checks.lua
-- expect stdout: session client already running: ok

local research = "[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]"
local client = "QUIRA-MERVA Research Software Version 4.0"
local kOpenPanel, kOnlinePanel = 109, 108

expect(Run("C:\\QUIRA\\QUIRA.EXE") >= 32, true, "the research client starts")
assert(WinWait(client, nil, 10))

-- What the panels read as soon as the research dialog is there.
local function panelsAtOpening()
  local seen = {}
  User(function()
    local dialog = assert(WinWait(research))
    seen.open, seen.online = ControlGetText(dialog, kOpenPanel), ControlGetText(dialog, kOnlinePanel)
    ControlClick(dialog, 2)
  end)
  local start = TimerInit()
  local result = Call("QUIRA-VK.DLL", "QUIRADIALOG", MacroWindow(), "", "BRIEF-7", "Microsoft Word", "6.0", 2, 0, 0)
  seen.elapsed = TimerDiff(start)
  Sleep(100)
  expect(UserDone(), true, "the user finished")
  expect(result, 0, "Cancel")
  return seen
end

local offline = panelsAtOpening()
expect(offline.open, "Open", "the research client is running")
expect(offline.online, "Offline", "a client that has not signed on")

local ok, why = DdeExecute("QUIRA", "SYSTEM", "[SIGNON(QMV100A,BRIEF-7)]")
assert(ok, why)
local t = TimerInit()
while DdeRequest("QUIRA", "SYSTEM", "Status") ~= "READY\r\n" and TimerDiff(t) < 30000 do Sleep(250) end
local online = panelsAtOpening()
expect(online.open, "Open", "the research client still runs")
expect(online.online, "Online", "a client that is signed on, shown before the session clock first looks")
expect(online.elapsed < 12000, true, "the dialog was answered before the session clock's first look")

local requests = 0
for _, e in ipairs(Quira.Transcript()) do
  if e.kind == "request" and e.item == "Status" then requests = requests + e.count end
end
expect(requests >= 2, true, "each session asked the client's status")
expectNothingLeft()
Print("session client already running: ok")
