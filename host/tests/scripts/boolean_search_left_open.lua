-- A Boolean search end to end through QUIRA-VK, as a user runs it from
-- Word: the research dialog opens on its Boolean page, the user gives the
-- source, the request and the CITE view and presses Search; the submission
-- starts the research client, signs on, chooses the library and file and
-- sends the search, and leaves the client in front, maximised, with the
-- results on its screen.
--
-- BooleanSearchLeftOpen is the check, for any script that runs a Boolean
-- search: `from` is the length of Quira.Transcript() when the search
-- started (0 when the research client starts during it).
--
-- expect stdout: Boolean search left open in the research client: RIPARIAN AND DATE > 1985

-- What Word, the macro's program, holds of its own: its window, menu bar
-- and DDE service.
local atStart = Resources()

local function contains(text, part) return text:find(part, 1, true) ~= nil end

local function BooleanSearchLeftOpen(from, search)
  local expected = {"[EXECUTE(.ss;.es)]", "[EXECUTE(.cl;" .. search.source .. ")]",
                    "[EXECUTE(.ns;" .. search.request .. ";" .. search.view .. ")]"}
  local commands = {}
  for i, e in ipairs(Quira.Transcript()) do
    if i > from and e.kind == "execute" then
      if e.outcome ~= "ack" then return nil, "the research client refused " .. e.data .. ": " .. e.answer end
      commands[#commands + 1] = e.data
    end
  end
  for k = 1, 3 do
    local got = commands[#commands - 3 + k]
    if got ~= expected[k] then
      return nil, "commands: expected them to end with " .. table.concat(expected, " ") ..
                  ", got " .. table.concat(commands, " ")
    end
  end
  local state = WinGetState("QUIRA-MERVA Research Software Version 4.0")
  if not (state and state.active and state.maximized) then
    return nil, "the research client is not the active window, maximised"
  end
  local screen = Quira.Screen()
  if search.view == ".ci" then
    local request = search.request:gsub("^[^;]*;", "")
    if not (contains(screen[1], "SEARCH RESULTS") and contains(screen[1], "Source: " .. search.source)
            and contains(screen[2], "Request: " .. request)) then
      return nil, "the screen is not the results of " .. request .. " in " .. search.source .. ":\n" ..
                  table.concat(screen, "\n")
    end
  end
  for _, unwanted in ipairs({"is not a correct", "LIBRARIES -- PAGE 1", "FILES - PAGE 1", "found no documents"}) do
    for _, line in ipairs(screen) do
      if contains(line, unwanted) then return nil, "the screen shows \"" .. unwanted .. "\"" end
    end
  end
  return true
end

-- The run: searches are not saved, the research client signs on with the
-- logon ID its idlist.dll hands back.
IniWrite("QUIRA-VK.INI", "OPTIONS", "SaveSearchMode", "2")
Quira.SetLogonId("QMV100A")
local kBooleanPage, kSearchSubmitted, kViewList = 2, 3, 954
local from = #Quira.Transcript()
User(function()
  local dialog = assert(WinWait("QUIRA-MERVA Tessaline", nil, 30))
  ControlSetText(dialog, 1015, "ARDLAW;CASES")
  ControlSetText(dialog, 904, "riparian")
  ControlCommand(dialog, 959, "SelectString", "Date After")
  ControlSetText(dialog, 960, "1985")
  ControlCommand(dialog, kViewList, "SelectString", "CITE")
  ControlClick(dialog, 201)
end)
local result = Call("QUIRA-VK.DLL", "QUIRADIALOG", MacroWindow(), "", "BRIEF-7", "Microsoft Word", "6.0",
                    kBooleanPage, 0, 0)
assert(result == kSearchSubmitted, "the Boolean search was not submitted: QUIRADIALOG answered " .. tostring(result))
local search = {source = "ARDLAW;CASES", request = ".BO;RIPARIAN AND DATE > 1985", view = ".ci"}
assert(BooleanSearchLeftOpen(from, search))
-- The check sees a search that is not the one left open.
assert(not BooleanSearchLeftOpen(from, {source = "ARDLAW;CODE", request = search.request, view = ".ci"}))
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
  assert(left[kind] == atStart[kind], kind .. " left: " .. tostring(left[kind] - atStart[kind]))
end
Print("Boolean search left open in the research client: " .. search.request:gsub("^[^;]*;", ""))
