-- A Boolean search whose library the research client refuses, as a user
-- meets it from Word: the submission shows the client's answer with Abort,
-- Retry and Ignore. Retry leaves the research dialog open with every field
-- as typed and nothing searched; Ignore switches to the research client,
-- in front and maximised, and ends the dialog as if the search had been
-- sent (3); Abort gives up (-1) without a further message.
-- expect stdout: Boolean search refused library: ok

-- What Word, the macro's program, holds of its own: its window, menu bar
-- and DDE service.
local atStart = Resources()

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end

local QUIRADIALOG = Declare("QUIRA-VK.DLL", "QUIRADIALOG")
local research = "[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]"
local client = "QUIRA-MERVA Research Software Version 4.0"
local kBooleanPage, kSearchSubmitted, kSearchFailed = 2, 3, -1
local prompt = "ARDLAW is not a correct library for this account.\n\n" ..
               "Select 'Retry' to return to search dialog.\n" ..
               "Select 'Ignore' to switch to QUIRA-MERVA research software now."

IniWrite("QUIRA-VK.INI", "OPTIONS", "SaveSearchMode", "2")
Quira.SetLogonId("QMV100A")
Quira.RefuseLibrary("ARDLAW")

local function executed()
  local commands = {}
  for _, e in ipairs(Quira.Transcript()) do
    if e.kind == "execute" then commands[#commands + 1] = e.data end
  end
  return commands
end

local function fields(dialog)
  return table.concat({ControlGetText(dialog, 112), ControlGetText(dialog, 1015), ControlGetText(dialog, 904),
                       ControlCommand(dialog, 959, "GetCurrentSelection"), ControlGetText(dialog, 960),
                       ControlCommand(dialog, 954, "GetCurrentSelection")}, "|")
end
local typed = "BRIEF-7|ARDLAW;CASES|riparian|Date After|1985|CITE"

-- Retry, then Ignore.
local seen = {}
User(function()
  local dialog = assert(WinWait(research))
  ControlSetText(dialog, 1015, "ARDLAW;CASES")
  ControlSetText(dialog, 904, "riparian")
  ControlCommand(dialog, 959, "SelectString", "Date After")
  ControlSetText(dialog, 960, "1985")
  ControlCommand(dialog, 954, "SelectString", "CITE")
  seen.idleHooks = Resources().hook
  ControlClick(dialog, 201)
  seen.caption, seen.text = MsgBoxAnswer("Retry")
  seen.open = WinExists(research)
  seen.fields = fields(dialog)
  seen.searchEnabled = ControlCommand(dialog, 201, "IsEnabled")
  seen.hooks = Resources().hook
  seen.afterRetry = executed()
  ControlClick(dialog, 201)
  assert(MsgBoxAnswer("Ignore"))
end)
local result = QUIRADIALOG(MacroWindow(), "", "BRIEF-7", "Microsoft Word", "6.0", kBooleanPage, 0, 0)
Sleep(100)
expect(UserDone(), true, "the user finished")
expect(seen.caption, "QUIRA-MERVA", "the prompt's caption")
expect(seen.text, prompt, "the prompt")
expect(seen.open, true, "the research dialog after Retry")
expect(seen.fields, typed, "the fields after Retry")
expect(seen.searchEnabled, true, "Search after Retry")
expect(seen.hooks, seen.idleHooks, "hooks after Retry (the input hooks are gone)")
local boxes = Events("msgbox")
expect(#boxes, 2, "message boxes")
local style = tonumber(boxes[1].style)
expect(style & 0xF, 2, "the prompt's buttons (Abort, Retry, Ignore)")
expect(style & 0xF0, 0x10, "the prompt's icon (hand)")
expect(tonumber(boxes[1].answer), 4, "the first answer (Retry)")
expect(tonumber(boxes[2].answer), 5, "the second answer (Ignore)")
expect(seen.afterRetry[#seen.afterRetry], "[EXECUTE(.cl;ARDLAW;CASES)]", "the last command before Retry")
for _, command in ipairs(executed()) do
  expect(command:find("^%[EXECUTE%(%.ns;") == nil, true, "a search sent: " .. command)
end
expect(result, kSearchSubmitted, "QUIRADIALOG after Ignore")
local state = WinGetState(client)
expect(state.active, true, "the research client is active after Ignore")
expect(state.maximized, true, "the research client is maximised after Ignore")
expect(Resources().hook, 0, "input hooks after Ignore")

-- Abort gives up.
ClearEvents()
User(function()
  local dialog = assert(WinWait(research))
  ControlSetText(dialog, 1015, "ARDLAW;CASES")
  ControlSetText(dialog, 904, "riparian")
  ControlClick(dialog, 201)
  assert(MsgBoxAnswer("Abort"))
end)
result = QUIRADIALOG(MacroWindow(), "", "BRIEF-7", "Microsoft Word", "6.0", kBooleanPage, 0, 0)
Sleep(100)
expect(UserDone(), true, "the Abort user finished")
expect(result, kSearchFailed, "QUIRADIALOG after Abort")
expect(#Events("msgbox"), 1, "message boxes after Abort")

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
Print("Boolean search refused library: ok")
