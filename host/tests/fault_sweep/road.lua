-- One run of the allocation-failure sweep: a road as a person walks it,
-- with the n-th global allocation from its start made to fail.
--
--   road   "citation": Riru-Viva and RUZARUV'U for one citation, the save
--          prompt answered with Save, the logon ID typed into the Logon
--          dialog, the pages dialog for every document;
--          "search": a Boolean search in ARDLAW;CASES, the same prompts
--   n      the allocation to fail, counted from the road's start; 0 none
--
-- The user answers whatever comes, in whatever order, so any failure point
-- can end the road early. Prints "allocations: N" (how many the road asked
-- for) and "outcome: ..." and raises an error (exit 1) when the outcome
-- breaks a rule: QUIRADATA and QUIRAENDSESSION answer -1 after "Out of
-- memory.", QUIRADIALOG does not answer "closed" after it, a call that
-- answers -1 showed why, and the finished session leaves nothing.

local road, n = ...
n = tonumber(n) or 0
local QUIRADIALOG = Declare("QUIRA-VK.DLL", "QUIRADIALOG")
local QUIRADATA = Declare("QUIRA-VK.DLL", "QUIRADATA")
local QUIRAENDSESSION = Declare("QUIRA-VK.DLL", "QUIRAENDSESSION")
local caller = MacroWindow()
local kCitationPage, kBooleanPage = 1, 2
local kResearchTitle = "QUIRA-MERVA Tessaline"

IniWrite("QUIRA-VK.INI", "OPTIONS", "PageThreshhold", "1")
Quira.SetLogonId("")
ClipPut("before the road")
-- The library stays loaded (Declare) and keeps the fonts of its first
-- research dialog until it is freed: the count starts after both.
User(function() ControlClick(assert(WinWait("[CLASS:#32770; TITLE:" .. kResearchTitle .. "]", nil, 30)), 2) end)
assert(QUIRADIALOG(caller, "", "", "Microsoft Word", "6.0", 0, 0, 0) == 0, "the research dialog closed at once")
while not UserDone() do Sleep(50) end
local atStart = Resources()

local boxes = {}
local finished = false

local function fillResearchDialog(h)
  if road == "citation" then
    for _ = 1, 40 do
      if ControlCommand(h, 102, "IsVisible") then break end
      Sleep(50)
    end
    ControlCommand(h, 102, "Check")
    ControlCommand(h, 103, "Check")
    ControlCommand(h, 104, "UnCheck")
    ControlClick(h, 200)
  else
    ControlSetText(h, 1015, "ARDLAW;CASES")
    ControlSetText(h, 904, "riparian")
    ControlClick(h, 201)
  end
end

local function has(h, control) return ControlGetText(h, control) ~= nil end

-- One look at the active dialog, and the step it asks for. The research
-- dialog, the pages dialog and the progress window share a title: their
-- controls tell them apart.
local function actOnce()
  local h = WinWait("[CLASS:#32770; ACTIVE]", nil, 0.05)
  if not h then return end
  local title = WinGetTitle(h)
  if has(h, 504) and has(h, 1036) then
    ControlClick(h, 1)  -- the pages dialog: every screen
  elseif title == kResearchTitle and not has(h, 301) then
    -- Handles are reused, so the dialog is filled whenever it is the
    -- active window. One a failure left without its page is cancelled, as
    -- a person would.
    if not pcall(fillResearchDialog, h) then
      if not pcall(ControlClick, h, 2) then WinClose(h) end
    end
  elseif title == "Save this Search?" then
    ControlSetText(h, 1052, "SWEEP " .. road)
    ControlClick(h, 1053)
  elseif title == "Logon" then
    ControlSetText(h, 102, "QMV100A")
    ControlClick(h, 1)
  elseif title == "QUIRA-MERVA" then
    local caption, text = MsgBoxAnswer("OK", 0.05)
    if not caption then caption, text = MsgBoxAnswer("Yes", 0.05) end
    if caption then boxes[#boxes + 1] = text end
  end
end

User(function()
  while not finished do
    pcall(actOnce)
    Sleep(50)
  end
end)

-- A call and the boxes it showed: a call that showed "Out of memory."
-- fails (-1), and one that fails says why.
local broken = {}
local function call(name, fn, ...)
  local seen = #Events("msgbox")
  local answer = fn(...)
  local shown = {}
  local logged = Events("msgbox")
  for i = seen + 1, #logged do shown[#shown + 1] = logged[i].text end
  local text = table.concat(shown, " | ")
  -- The research dialog stays for the person after its own "Out of
  -- memory." (they may try again), and a sign-on it cost is refused (2);
  -- only "closed" would hide the failure. The other calls fail.
  local outOfMemory = text:find("Out of memory.", 1, true) ~= nil
  if outOfMemory and ((name == "QUIRADIALOG" and answer == 0) or (name ~= "QUIRADIALOG" and answer ~= -1)) then
    broken[#broken + 1] = name .. " showed \"Out of memory.\" and answered " .. answer
  end
  if answer == -1 and #shown == 0 then broken[#broken + 1] = name .. " answered -1 without a message" end
  return answer
end

local startAllocations = Fault.Counts().globalAlloc
if n > 0 then Fault.GlobalAlloc(n) end
local answers = {}
local result
if road == "citation" then
  result = call("QUIRADIALOG", QUIRADIALOG, caller, "214 ARD 771", "ACME-1", "Microsoft Word", "6.0",
                kCitationPage, 0, 0)
  if result == 4 then
    for _ = 1, 200 do
      local answer = call("QUIRADATA", QUIRADATA, caller)
      answers[#answers + 1] = answer
      if answer < 3 then break end
      if answer == 4 then Doc.New() end
      Doc.Paste()
    end
  end
else
  result = call("QUIRADIALOG", QUIRADIALOG, caller, "", "ACME-1", "Microsoft Word", "6.0", kBooleanPage, 0, 0)
end
call("QUIRAENDSESSION", QUIRAENDSESSION)
local allocations = Fault.Counts().globalAlloc - startAllocations
Fault.Clear()
finished = true
for _ = 1, 100 do
  if UserDone() then break end
  Sleep(50)
end

-- The research client keeps its own windows: it is closed, and the
-- library freed, so what is counted is what the system kept.
if WinExists("[CLASS:QuiraFrame]") then WinClose("[CLASS:QuiraFrame]") end
for _ = 1, 100 do
  if not ModuleExists("QUIRA") then break end
  Sleep(100)
end
for _, w in ipairs({"[CLASS:#32770]"}) do
  if WinExists(w) then broken[#broken + 1] = "a dialog is still open: " .. WinGetTitle(w) end
end
ClipPut("after the road")  -- a failure may have emptied the clipboard
local now = Resources()
for kind, count in pairs(atStart) do
  if kind ~= "clipboard" and now[kind] ~= count then
    broken[#broken + 1] = kind .. " left: " .. tostring(now[kind] - count)
  end
end

Print("allocations: " .. allocations)
Print("outcome: QUIRADIALOG " .. tostring(result) .. ", QUIRADATA " .. table.concat(answers, ",") .. ", boxes: " ..
      table.concat(boxes, " | "))
if #broken > 0 then error("allocation " .. n .. " of the " .. road .. " road: " .. table.concat(broken, "; ")) end
