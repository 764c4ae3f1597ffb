-- The research dialog's fields as a person fills them from a Word macro:
-- the run buttons follow the fields (with Validation set in the research
-- client's settings, Retrieve needs only a service and a citation), another
-- target than the caller's disables Append and checks Create New, the
-- document count stays within 1 to 99 with a beep at either end, and
-- Connectors... pastes the chosen connector at the caret.
-- expect stdout: research dialog fields: ok

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end

local QUIRADIALOG = Declare("QUIRA-VK.DLL", "QUIRADIALOG")
local caller = MacroWindow()
local research = "[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]"

local function waitForPage()
  local dialog = assert(WinWait(research))
  for _ = 1, 100 do
    for _, id in ipairs({102, 105, 904, 903, 953}) do
      if ControlCommand(dialog, id, "IsVisible") then return dialog end
    end
    Sleep(50)
  end
  error("the research dialog showed no page")
end

local function research_dialog(mode, act)
  User(function() act(waitForPage()) end)
  local result = QUIRADIALOG(caller, "214 ARD 771", "SMITH", "Microsoft Word", "6.0", mode, 0, 0)
  Sleep(100)
  expect(UserDone(), true, "the user finished")
  return result
end

local function beeps() return #Events("beep") end

-- The run buttons.
local states = {}
research_dialog(1, function(dialog)
  local function note(what, button) states[#states + 1] = what .. "=" .. tostring(ControlCommand(dialog, button, "IsEnabled")) end
  note("no service", 200)
  ControlCommand(dialog, 102, "Check")
  note("Riru-Viva", 200)
  ControlSetText(dialog, 112, "")
  note("no client", 200)
  ControlSetText(dialog, 112, "JONES")
  note("client again", 200)
  Send("%b")
  note("Boolean without a source", 201)
  ControlSetText(dialog, 1015, "ARDLAW;CASES")
  note("with a source", 201)
  ControlClick(dialog, 2)
end)
expect(table.concat(states, " "),
       "no service=false Riru-Viva=true no client=false client again=true Boolean without a source=false with a source=true",
       "the run buttons")

-- With Validation the client is a blank the user cannot change.
IniWrite("quira.ini", "Current USP Settings", "Validation", "1")
local validated = {}
research_dialog(1, function(dialog)
  validated.client = ControlGetText(dialog, 112)
  validated.clientEnabled = ControlCommand(dialog, 112, "IsEnabled")
  validated.before = ControlCommand(dialog, 200, "IsEnabled")
  ControlCommand(dialog, 104, "Check")
  validated.after = ControlCommand(dialog, 200, "IsEnabled")
  ControlClick(dialog, 2)
end)
IniWrite("quira.ini", "Current USP Settings", "Validation", "0")
expect(validated.client, " ", "the validated client")
expect(validated.clientEnabled, false, "the client field with Validation")
expect(validated.before, false, "Retrieve without a service")
expect(validated.after, true, "Retrieve with a service and a citation")

-- Another target than the caller's.
local target = {}
research_dialog(1, function(dialog)
  ControlClick(dialog, 1007)
  target.appendBefore = ControlCommand(dialog, 1007, "IsChecked")
  ControlCommand(dialog, 125, "SelectString", "WordPerfect 6.0")
  target.appendEnabled = ControlCommand(dialog, 1007, "IsEnabled")
  target.appendChecked = ControlCommand(dialog, 1007, "IsChecked")
  target.createNew = ControlCommand(dialog, 1006, "IsChecked")
  ControlClick(dialog, 2)
end)
expect(target.appendBefore, true, "Append chosen for Word, the caller")
expect(target.appendEnabled, false, "Append for WordPerfect")
expect(target.appendChecked, false, "Append checked for WordPerfect")
expect(target.createNew, true, "Create New for WordPerfect")

-- The document count: a click in the middle of the arrows is on the lower
-- one, so it steps down.
local counts = {}
research_dialog(3, function(dialog)
  local function note(what, before)
    counts[#counts + 1] = what .. ":" .. ControlGetText(dialog, 1022) .. (beeps() > before and " beep" or "")
  end
  local b = beeps()
  note("at the start", b)
  ControlSetText(dialog, 1022, "99")
  note("typed", b)
  b = beeps()
  ControlClick(dialog, 1500)
  note("down", b)
  ControlSetText(dialog, 1022, "1")
  b = beeps()
  ControlClick(dialog, 1500)
  note("down at 1", b)
  b = beeps()
  ControlSend(dialog, 1022, "{END}x")
  note("a letter", b)
  ControlSetText(dialog, 1022, "12")
  b = beeps()
  ControlSend(dialog, 1022, "{END}3")
  note("a third digit", b)
  ControlClick(dialog, 2)
end)
expect(table.concat(counts, ", "),
       "at the start:25, typed:99, down:98, down at 1:1 beep, a letter:1 beep, a third digit:12 beep",
       "the document count")

-- Connectors... pastes the chosen connector at the caret of the request.
local pasted = {}
research_dialog(2, function(dialog)
  ControlSetText(dialog, 904, "baseball ")
  ControlClick(dialog, 1018)
  local chooser = assert(WinWait("[CLASS:#32770; TITLE:Add Connector]"))
  ControlCommand(chooser, 1600, "SelectString", "W/ ")
  ControlClick(chooser, 1)
  assert(WinWaitClose("[CLASS:#32770; TITLE:Add Connector]"))
  pasted.request = ControlGetText(dialog, 904)
  pasted.clipboard = ClipGet()
  ControlClick(dialog, 2)
end)
expect(pasted.request, "baseball W/ ", "the request after the connector")
expect(pasted.clipboard, "W/ ", "the clipboard")

Print("research dialog fields: ok")
