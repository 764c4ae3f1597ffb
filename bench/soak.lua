-- The soak: citation and search sessions, one after the other, in one
-- machine: a citation check (Riru-Viva, every screen delivered) and a Boolean
-- search left in the research client, each ended with QUIRAENDSESSION.
-- Prints "session N" after each pair, for bench/soak.sh to time and
-- measure, and at the end what is still live against the start: every
-- kind must be back where it was once the client is closed and the
-- library freed.
--
--   tessaline run bench/soak.lua [SESSIONS]   (default 1000 of each)

local sessions = tonumber((...)) or 1000
ClipPut("before the soak")
local atStart = Resources()
local QUIRADIALOG = Declare("QUIRA-VK.DLL", "QUIRADIALOG")
local QUIRADATA = Declare("QUIRA-VK.DLL", "QUIRADATA")
local QUIRAENDSESSION = Declare("QUIRA-VK.DLL", "QUIRAENDSESSION")
local caller = MacroWindow()
local research = "[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]"
local kCitationReady, kSearchSubmitted = 4, 3

IniWrite("QUIRA-VK.INI", "OPTIONS", "SaveSearchMode", "2")
Quira.SetLogonId("QMV100A")

local function citation()
  User(function()
    local dialog = assert(WinWait(research, nil, 30))
    for _ = 1, 100 do
      if ControlCommand(dialog, 102, "IsVisible") then break end
      Sleep(50)
    end
    ControlCommand(dialog, 102, "Check")
    ControlCommand(dialog, 103, "UnCheck")
    ControlCommand(dialog, 104, "UnCheck")
    ControlClick(dialog, 200)
  end)
  local result = QUIRADIALOG(caller, "214 ARD 771", "ACME-1", "Microsoft Word", "6.0", 1, 0, 0)
  assert(result == kCitationReady, "QUIRADIALOG of the citation answered " .. result)
  for _ = 1, 100 do
    local answer = QUIRADATA(caller)
    if answer < 3 then break end
  end
  assert(QUIRAENDSESSION() == 0, "QUIRAENDSESSION after the citation")
end

local function search()
  User(function()
    local dialog = assert(WinWait(research, nil, 30))
    ControlSetText(dialog, 1015, "ARDLAW;CASES")
    ControlSetText(dialog, 904, "riparian")
    ControlClick(dialog, 201)
  end)
  local result = QUIRADIALOG(caller, "", "ACME-1", "Microsoft Word", "6.0", 2, 0, 0)
  assert(result == kSearchSubmitted, "QUIRADIALOG of the search answered " .. result)
  assert(QUIRAENDSESSION() == 0, "QUIRAENDSESSION after the search")
end

local function settle()
  for _ = 1, 100 do
    if UserDone() then return end
    Sleep(50)
  end
  error("a user still waits")
end

for n = 1, sessions do
  citation()
  settle()
  search()
  settle()
  -- The transcript and the event log would grow with every session: each
  -- pair starts them afresh. The screens stay on the clipboard, each
  -- replacing the one before, as the macro would take them.
  Quira.ClearTranscript()
  ClearEvents()
  Print("session " .. n)
end

FreeLibrary("QUIRA-VK.DLL")
if WinExists("[CLASS:QuiraFrame]") then WinClose("[CLASS:QuiraFrame]") end
for _ = 1, 100 do
  if not ModuleExists("QUIRA") then break end
  Sleep(100)
end
ClipPut("after the soak")
local now, left = Resources(), {}
for kind, count in pairs(atStart) do
  if now[kind] ~= count then left[#left + 1] = kind .. " " .. (now[kind] - count) end
end
table.sort(left)
Print("live after the soak: " .. (#left == 0 and "nothing" or table.concat(left, ", ")))
