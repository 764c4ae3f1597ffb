-- The window functions on real windows of the machine: Word and the
-- research client. They work on titles (from the start, or anywhere with
-- WinTitleMatchMode 2), descriptors and handles; on a window that is gone
-- they answer nil, "no such window".
-- expect stdout: windows: ok

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end

local word = MacroWindow()
expect(WinExists("Microsoft Word"), true, "a title from its start")
expect(WinExists("microsoft word - document1"), true, "without regard to case")
expect(WinExists("Document1"), false, "not a title's middle")
Opt("WinTitleMatchMode", 2)
expect(WinExists("Document1"), true, "the middle with WinTitleMatchMode 2")
Opt("WinTitleMatchMode", 1)
expect(WinExists("[CLASS:OpusApp; TITLE:Microsoft Word]"), true, "a descriptor")
expect(WinExists("[CLASS:OpusApp; INSTANCE:2]"), false, "a second instance")
expect(WinExists(word), true, "a handle")

expect(Run("C:\\QUIRA\\QUIRA.EXE") > 31, true, "Run of the research client")
local exec = Events("exec")
expect(exec[#exec].commandline, "C:\\QUIRA\\QUIRA.EXE", "the program start in the event log")
local quira = WinWait("QUIRA-MERVA Research Software", nil, 5)
expect(WinGetClass(quira), "QuiraFrame", "the research client's class")
expect(WinGetTitle(quira), "QUIRA-MERVA Research Software Version 4.0", "its title")
expect(WinWaitActive(quira, nil, 1), quira, "it is active after its start")
local state = WinGetState(quira)
expect(state.exists and state.visible and state.enabled and state.active, true, "its state")
expect(state.minimized or state.maximized, false, "it is neither minimised nor maximised")
expect(WinGetState(word).active, false, "Word is not active then")

expect(WinActivate("[CLASS:OpusApp]"), word, "WinActivate")
expect(WinGetState(word).active, true, "Word is active again")
expect(WinGetText(word), "", "Word has no controls")

local ok, err = pcall(WinExists, "[CLASS:OpusApp; COLOUR:red]")
expect(ok, false, "a descriptor with an unknown property")
expect(err:find("windows.lua:38: WinExists: window descriptor", 1, true) ~= nil, true, "its message: " .. err)
ok, err = pcall(WinGetTitle, {})
expect(err:find("must be a title, a descriptor or a window handle, got table", 1, true) ~= nil, true, err)

expect(WinClose(quira), true, "WinClose")
expect(WinWaitClose(quira, nil, 5), true, "the research client closes")
expect(ModuleExists("QUIRA"), false, "its module goes with it")
local gone = {WinGetTitle(quira)}
expect(gone[1], nil, "WinGetTitle of a closed window")
expect(gone[2], "no such window", "its message")
expect(select(2, WinActivate(quira)), "no such window", "WinActivate of a closed window")
expect(select(2, ControlClick(quira, 1)), "no such window", "ControlClick on a closed window")
expect(WinGetState(quira).exists, false, "the state of a closed window")
expect(select(2, ControlGetText(word, 4711)), "no such control 4711", "a control Word does not have")
Print("windows: ok")
