-- While a citation service starts from the research dialog, the input
-- hooks hold back the keyboard and the mouse of the dialog's task: keys the
-- user types then change no field and a click on Cancel does not cancel;
-- the same keys typed before Retrieve do reach the dialog. The hooks are
-- gone once the retrieval has ended.
-- expect stdout: monitor input blocked: ok

-- What Word, the macro's program, holds of its own: its window, menu bar
-- and DDE service.
local atStart = Resources()

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end

local research = "[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]"
local kCitationPage, kRetrievalReady = 1, 4

IniWrite("QUIRA-VK.INI", "OPTIONS", "SaveSearchMode", "2")
Quira.SetLogonId("QMV100A")
-- Each transaction takes half a second, so the start lasts a while.
Quira.SetLatency(500)

local seen = {}
User(function()
  local dialog = assert(WinWait(research))
  seen.idleHooks = Resources().hook
  -- Before Retrieve the keys reach the client field.
  ControlFocus(dialog, 112)
  Send("{END}X")
  seen.typedBefore = ControlGetText(dialog, 112)
  Send("{BACKSPACE}")
  ControlSetText(dialog, 114, "214 ARD 771")
  ControlCommand(dialog, 104, "Check")
  ControlFocus(dialog, 112)
  ControlClick(dialog, 200)
  -- The hooks come first; then the research client starts, and once it is
  -- being driven the research dialog is the active window again.
  local waited = TimerInit()
  while Resources().hook < seen.idleHooks + 2 and TimerDiff(waited) < 20000 do Sleep(20) end
  seen.hooks = Resources().hook
  while #Quira.Transcript() < 2 and TimerDiff(waited) < 20000 do Sleep(20) end
  ControlFocus(dialog, 112)
  seen.focus = ControlGetFocus(dialog)
  ControlSend(dialog, 112, "{END}XYZ")
  ControlSend(dialog, 112, "%b")
  seen.client = ControlGetText(dialog, 112)
  seen.citation = ControlGetText(dialog, 114)
  seen.citationPage = ControlCommand(dialog, 114, "IsVisible")
  seen.cancelEnabled = ControlCommand(dialog, 2, "IsEnabled")
  ControlClick(dialog, 2)
  seen.openAfterClick = WinExists(research)
  seen.stillStarting = Resources().hook >= seen.idleHooks + 2
end)
local result = Call("QUIRA-VK.DLL", "QUIRADIALOG", MacroWindow(), "", "BRIEF-7", "Microsoft Word", "6.0",
                    kCitationPage, 0, 0)
Sleep(100)
expect(UserDone(), true, "the user finished")
expect(seen.typedBefore, "BRIEF-7X", "a key typed before Retrieve")
expect(seen.hooks, seen.idleHooks + 2, "hooks while the service starts (keyboard and mouse)")
expect(seen.focus, 112, "the control with the focus when the keys were typed")
expect(seen.stillStarting, true, "the service was still starting after the keys")
expect(seen.cancelEnabled, true, "Cancel during the start")
expect(seen.openAfterClick, true, "the research dialog after a click on Cancel during the start")
expect(seen.client, "BRIEF-7", "the client field after keys typed during the start")
expect(seen.citation, "214 ARD 771", "the citation after keys typed during the start")
expect(seen.citationPage, true, "the page after Alt+B during the start")
expect(result, kRetrievalReady, "the retrieval's result")
expect(Doc.Text():find("XYZ", 1, true), nil, "the keys in Word's document")
expect(Resources().hook, 0, "hooks after the retrieval")
expect(#Events("msgbox"), 0, "message boxes")

-- The session ended and the library freed, the system keeps nothing.
Call("QUIRA-VK.DLL", "QUIRAENDSESSION")
FreeLibrary("QUIRA-VK.DLL")
-- The research client, still running, keeps its own window and menus: it
-- is closed first, so what is counted is what the system kept.
if WinExists("[CLASS:QuiraFrame]") then WinClose("[CLASS:QuiraFrame]") end
for _ = 1, 100 do
  if not ModuleExists("QUIRA") then break end
  Sleep(100)
end
local left = Resources()
for _, kind in ipairs({"hook", "timer", "hconv", "hdata", "global", "file", "gdiobj", "dc", "menu"}) do
  expect(left[kind] - atStart[kind], 0, kind .. " left")
end
Print("monitor input blocked: ok")
