-- The demo's research session, run inside Word on the sample service: a
-- citation check with the shipped macro, then a Boolean search left open in
-- the research client. A user at the machine works the research dialog and
-- the dialogs that follow it, as a person would.
--
--   arg[1]  the host folder for the demo's pictures
--   arg[2]  the host folder that holds the machine's drive C:
--   arg[3]  the text of the shipped citation macro
--   arg[4]  the citation to check, arg[5] the client ID
--   arg[6]  a corpus's text to use instead of the sample service ("": the sample)
--   arg[7]  the logon ID to sign on with
--   arg[8]  "boolean" when the corpus has the Boolean search's source

local out, driveC, macroText = arg[1], arg[2], arg[3]
local cite, client, corpusText, logonId = arg[4], arg[5], arg[6], arg[7]
local booleanSearch = arg[8] == "boolean"
local start = TimerInit()

if corpusText ~= "" then
  assert(DirCreate("C:\\DEMO"))
  assert(FileWrite("C:\\DEMO\\CORPUS.TXT", corpusText))
  assert(Quira.LoadCorpus("C:\\DEMO\\CORPUS.TXT"))
end

local function say(text) Print("  " .. text) end

local function shot(window, name)
  assert(Screenshot(window, out .. "/" .. name))
  return out .. "/" .. name
end

local pictures = {}

local citationDone = false

-- Every document the macro fills is kept on drive C: before it starts the
-- next one, and the last when it has finished.
assert(DirCreate("C:\\DEMO"))
local saved = {}
local function keepDocument()
  if Doc.Text() == "" then return end
  local path = string.format("C:\\DEMO\\CITE%d.DOC", #saved + 1)
  assert(Doc.Save(path))
  saved[#saved + 1] = path
end
local newDocument = Doc.New
Doc.New = function()
  keepDocument()
  return newDocument()
end

-- The user of the citation check: Riru-Viva and RUZARUV'U for the citation,
-- delivered into Word; the search is saved under its proposed name, the
-- logon ID typed when asked, every document taken whole.
User(function()
  local dialog = assert(WinWait("QUIRA-MERVA Tessaline", nil, 30))
  ControlCommand(dialog, 102, "Check")
  ControlCommand(dialog, 103, "Check")
  ControlCommand(dialog, 125, "SelectString", "Microsoft Word 6.0")
  pictures[#pictures + 1] = shot(dialog, "research-dialog-citation.png")
  ControlClick(dialog, 200)

  local save = assert(WinWait("Save this Search?", nil, 10))
  say("Saving the citation check as \"" .. ControlGetText(save, 1052) .. "\"")
  ControlClick(save, 1053)

  local logon = assert(WinWait("Logon", nil, 30))
  ControlSetText(logon, 102, logonId)
  ControlClick(logon, 1)

  -- Each document after the first service's first one asks how much of it
  -- to take; the whole document is the proposal. A screen the service
  -- answers instead of documents (a citation it does not know) comes in a
  -- message window: the user reads it and presses OK.
  while not citationDone do
    local pages = WinWait("[DIALOG:500]", nil, 1)
    if pages then
      if #pictures < 2 then pictures[#pictures + 1] = shot(pages, "pages-dialog.png") end
      ControlClick(pages, 1)
      WinWaitClose(pages, nil, 10)
    end
    local message = WinExists("[CLASS:QuiraMsg]") and WinWait("[CLASS:QuiraMsg]", nil, 1)
    if message then
      say(WinGetTitle(message) .. " answered with a screen instead of documents:")
      for line in (ControlGetText(message, 100) or ""):gmatch("[^\r\n]+") do
        if line:match("%S") then say("  | " .. line) end
      end
      ControlClick(message, 1)
      WinWaitClose(message, nil, 10)
    end
  end
end)

Print("  Word is running: " .. WinGetTitle(MacroWindow()))
local macro = assert(load(macroText, "=citation_check.lua", "t"))
macro(cite, client)
citationDone = true
while not UserDone() do Sleep(100) end
keepDocument()
local citationTime = TimerDiff(start)
if #saved == 0 then
  say(string.format("The citation check filled no Word document in %.1f s of virtual time.", citationTime / 1000))
else
  say(string.format("The citation check filled %d Word document%s in %.1f s of virtual time:", #saved,
                    #saved == 1 and "" or "s", citationTime / 1000))
end
for _, path in ipairs(saved) do say("  " .. path) end
pictures[#pictures + 1] = shot(MacroWindow(), "word.png")

local QUIRADIALOG = Declare("QUIRA-VK.DLL", "QUIRADIALOG")
local QUIRAENDSESSION = Declare("QUIRA-VK.DLL", "QUIRAENDSESSION")
if booleanSearch then
  -- The user of the search: a Boolean search of the Ardenian cases, picked
  -- from the shipped favourite sources, not saved; the results stay in the
  -- research client, which comes to the front.
  local kBooleanPage, kSearchSubmitted = 2, 3
  User(function()
    local dialog = assert(WinWait("QUIRA-MERVA Tessaline", nil, 30))
    assert(ControlCommand(dialog, 1017, "SelectString", "ARDLAW;CASES"))
    local source = ControlGetText(dialog, 1015)
    if source ~= "ARDLAW;CASES" then error("the favourite source did not reach the Source field: " .. tostring(source), 0) end
    ControlSetText(dialog, 904, "riparian w/10 storage")
    pictures[#pictures + 1] = shot(dialog, "research-dialog-boolean.png")
    ControlClick(dialog, 201)
    local save = assert(WinWait("Save this Search?", nil, 10))
    ControlClick(save, 1051)
  end)
  local searchStart = TimerInit()
  local result = QUIRADIALOG(MacroWindow(), "", client, "Microsoft Word", "6.0", kBooleanPage, 0, 0)
  if result ~= kSearchSubmitted then error("the Boolean search was not submitted: QUIRADIALOG answered " .. result, 0) end
  local quira = assert(WinWait("QUIRA-MERVA Research Software", nil, 10))
  local state = WinGetState(quira)
  say(string.format("The Boolean search was sent in %.1f s; the research client is %s with its results:",
                    TimerDiff(searchStart) / 1000, state.maximized and "maximised" or "in front"))
  local results = Quira.Screen()
  if not results[1]:match("^DOCUMENT 1 OF %d+") then
    error("the search of the favourite source found no documents: " .. results[1], 0)
  end
  for n, line in ipairs(results) do
    if n <= 6 and line:match("%S") then say("  | " .. line) end
  end
  pictures[#pictures + 1] = shot(quira, "research-client-search.png")
else
  say("The corpus has no ARDLAW;CASES, the source of the Boolean search: that road is left out.")
end
QUIRAENDSESSION()

local transactions = 0
for _, e in ipairs(Quira.Transcript()) do
  if e.kind == "request" or e.kind == "execute" or e.kind == "poke" then transactions = transactions + e.count end
end
local saves = IniReadSection("QUIRA-VK.INI", "SavedSearchList")
Print("")
Print("Summary of the research session:")
Print(string.format("  a citation check into %d Word document%s%s, %d DDE transactions, %.1f s of virtual time",
                    #saved, #saved == 1 and "" or "s", booleanSearch and " and one Boolean search" or "",
                    transactions, TimerDiff(start) / 1000))
Print(string.format("  saved searches in QUIRA-VK.INI: %d", #saves))
Print("  documents:   " .. driveC .. "/DEMO/")
Print("  pictures:    " .. table.concat(pictures, ", "))
