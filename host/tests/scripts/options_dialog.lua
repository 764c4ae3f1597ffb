-- A Word macro opens the Options dialog through QUIRACONFIGOPTIONS; the user
-- walks its pages with Alt+letter, changes the automatic logoff and the
-- Riru-Viva format and presses OK; the preferences are in QUIRA-VK.INI.
-- expect stdout: options_dialog: ok

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end

User(function()
  local d = WinWaitActive("[DIALOG:104]")
  expect(WinGetTitle(d), "Options", "the caption")
  expect(ControlCommand(d, 1218, "IsVisible"), true, "it opens on the Sources page")
  Send("%g")
  ControlSetText(d, 1004, "16")
  ControlClick(d, 1)
  local caption, text = MsgBoxAnswer("OK")
  expect(text, "The value is not in correct range!", "the range message")
  expect(ControlGetFocus(d), 1004, "the focus on the logoff minutes")
  ControlSetText(d, 1004, "9")
  Send("%c")
  ControlCommand(d, 1418, "Check")
  ControlClick(d, 1)
  WinWaitClose(d)
end)

local result = Call("QUIRA-VK.DLL", "QUIRACONFIGOPTIONS", "", 0, 0, 0, "", "", "", 0, "")
expect(result, 1, "OK")
while not UserDone() do Sleep(50) end
expect(IniRead("QUIRA-VK.INI", "Options", "Timeout"), "9", "Timeout")
expect(IniRead("QUIRA-VK.INI", "Options", "RiruVivaFormat"), "PARAGRAPH", "RiruVivaFormat")
expect(IniRead("QUIRA-VK.INI", "Options", "DefaultOptTab"), "1", "the page last shown")
Print("options_dialog: ok")
