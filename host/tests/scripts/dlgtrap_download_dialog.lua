-- A macro declares the dialog hook library's exports, has the toolbar and
-- the research client started, and has the client's "Download to File"
-- dialog filled: the client opens it while DHQUIRADOWNLOADTOFILE waits, the
-- library puts in the file name and the check boxes, waits three quarters
-- of a second and confirms it, and the client saves its screen there.
-- run options: --prelude @HERE@/lib/session_checks.lua
-- expect stdout: dlgtrap download dialog: ok

local dhStartQuiraToolbar = Declare("DLGTRAP.DLL", "dhStartQuiraToolbar")
local dhQuiraDownloadToFile = Declare("DLGTRAP.DLL", "DHQUIRADOWNLOADTOFILE")
local dhPause = Declare("DLGTRAP.DLL", "dhPause")
local client = "QUIRA-MERVA Research Software Version 4.0"
local download = "[CLASS:#32770; TITLE:Download to File]"

local function programStarts()
  local lines = {}
  for _, e in ipairs(Events("exec")) do lines[#lines + 1] = e.commandline end
  return table.concat(lines, " | ")
end

-- The toolbar starts, and starts the research client beside it (the
-- macro's own program is started before the macro runs).
ClearEvents()
expect(dhStartQuiraToolbar(), 1, "dhStartQuiraToolbar")
assert(WinWait("QUIRA-MERVA Office", nil, 10))
assert(WinWait(client, nil, 10))
expect(programStarts(), "C:\\QUIRA\\QUIRABAR.EXE | C:\\QUIRA\\QUIRA.EXE", "programs started")
expect(WinGetState(client).minimized, true, "the client starts minimised")

-- The client opens its dialog once it reads its queue, that is while the
-- library waits for the next dialog.
assert(Quira.OpenDownloadDialog())
local dialog = dhQuiraDownloadToFile("LUACITE.TXT")
expect(dialog ~= 0, true, "a dialog was caught")
expect(WinGetTitle(dialog), "Download to File", "the caught dialog")
local caught = TimerInit()
assert(WinWaitClose(download, nil, 10))
local took = TimerDiff(caught)
expect(took >= 750 and took < 1500, true, "filled, then confirmed after about 750 ms (took " .. took .. ")")

local lines = {}
for _, line in ipairs(Quira.Screen()) do lines[#lines + 1] = line .. "\r\n" end
expect(FileRead("C:\\QUIRA\\DOWNLOAD\\LUACITE.TXT"), table.concat(lines), "the client saved its screen")

-- The pause: (4 + 1) quarter seconds of virtual time. The 888 that ended
-- the library's own pause inside the dialog reached this program's windows
-- too; the program takes it while the macro sleeps, or the macro's pause
-- would take it and end at once.
Sleep(100)
local t = TimerInit()
expect(dhPause(4) ~= 0, true, "dhPause releases its timer")
local paused = TimerDiff(t)
expect(paused >= 1250 and paused < 1350, true, "dhPause(4) took " .. paused .. " ms")

-- Both run, so nothing is started again.
expect(dhStartQuiraToolbar(), 1, "dhStartQuiraToolbar again")
expect(programStarts(), "C:\\QUIRA\\QUIRABAR.EXE | C:\\QUIRA\\QUIRA.EXE", "nothing started twice")

WinClose("QUIRA-MERVA Office")
WinClose(client)
assert(WinWaitClose(client, nil, 10))
assert(WinWaitClose("QUIRA-MERVA Office", nil, 10))
FreeLibrary("DLGTRAP.DLL")
local left = Resources()
for _, kind in ipairs({"hook", "timer"}) do expect(left[kind], 0, kind .. " left") end
Print("dlgtrap download dialog: ok")
