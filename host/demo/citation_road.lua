-- The demo's road through DDE. From inside Word, the research client is
-- started and signed on, two citation services are asked for their
-- displays of one case, and every screen is pasted into a Word document:
-- RUZARUV'U's pages into one, Riru-Viva's screens into a new one, as a
-- citation check's delivery does. The core library's research session
-- (the research dialog, QUIRADIALOG and QUIRADATA) is not in this build
-- yet, so this script plays the system's part itself, over the same DDE
-- service the system uses.
--
--   arg[1]  the host folder for the demo's pictures
--   arg[2]  the host folder that holds the machine's drive C:

local out, driveC = arg[1], arg[2]
local service, topic = "QUIRA", "SYSTEM"
local logonId, client, cite = "QMV100A", "ACME-1", "214 ARD 771"
local start = TimerInit()
local pasted = 0

local function say(text) Print("  " .. text) end

local function request(item)
  local text, why = DdeRequest(service, topic, item)
  if not text then error("the research client did not answer " .. item .. ": " .. why, 2) end
  return (text:gsub("\r\n$", ""))
end

local function execute(command)
  local ok, why = DdeExecute(service, topic, command)
  if not ok then error("the research client did not take " .. command .. ": " .. why, 2) end
end

-- As the system waits for READY: it asks for the status every 250 ms.
local function waitReady()
  local t = TimerInit()
  while request("Status") ~= "READY" do
    if TimerDiff(t) > 60000 then error("the research client was not READY within 60 s") end
    Sleep(250)
  end
end

local function screen()
  local lines = {}
  for n = 1, 24 do lines[n] = request("line" .. n) end
  return lines
end

-- A screen into the document as a macro does it: on the clipboard, then
-- pasted at the cursor. The last two lines (the client's ruler and prompt)
-- belong to its frame, not to the document.
local function paste(lines)
  assert(ClipPut(table.concat(lines, "\r\n", 1, 22) .. "\r\n"))
  assert(Doc.Paste())
  pasted = pasted + 1
end

-- Types a citation service's command and pastes screen after screen until
-- the `pages` pattern says the last one is shown.
local function retrieve(command, pages)
  execute("[EXECUTE(" .. command .. ")]")
  waitReady()
  local count = 0
  while true do
    local lines = screen()
    paste(lines)
    count = count + 1
    local at, last = table.concat(lines, "\n"):match(pages)
    if not at or tonumber(at) >= tonumber(last) then break end
    execute("[EXECUTE(.np)]")
    waitReady()
  end
  return count
end

say("Word is running: " .. WinGetTitle(MacroWindow()))
assert(Run("C:\\QUIRA\\QUIRA.EXE") > 31, "the research client does not start")
local quira = assert(WinWait("QUIRA-MERVA Research Software", nil, 10))
say("Started the research client: " .. WinGetTitle(quira) .. ", status " .. request("Status"))

execute("[SIGNON(" .. logonId .. "," .. client .. ")]")
waitReady()
say(string.format("Signed on as %s for client %s after %.1f s: %s", string.rep("*", #logonId), client,
                  TimerDiff(start) / 1000, request("line3")))

WinActivate(MacroWindow())
assert(DirCreate("C:\\DEMO"))
Doc.Insert("RUZARUV'U for " .. cite .. "\n\n")
local ruzaruvu = retrieve(".ruz " .. cite, "PAGE (%d+) OF (%d+)")
say(string.format("RUZARUV'U %s: %d screens pasted into %s", cite, ruzaruvu, WinGetTitle(MacroWindow())))
assert(Doc.Save("C:\\DEMO\\RUZARUVU.DOC"))
assert(Screenshot(quira, out .. "/research-client.png"))

Doc.New()
Doc.Insert("Riru-Viva for " .. cite .. "\n\n")
local riruViva = retrieve(".aco " .. cite, "Screen (%d+) of (%d+)")
say(string.format("Riru-Viva %s: %d screens pasted into a new document", cite, riruViva))
assert(Doc.Save("C:\\DEMO\\RIRUVIVA.DOC"))
assert(Screenshot(MacroWindow(), out .. "/word.png"))

execute("[SIGNOFF()]")
local t = TimerInit()
while request("Status") ~= "OFFLINE" and TimerDiff(t) < 30000 do Sleep(250) end
say("Signed off: status " .. request("Status"))
WinClose(quira)
WinWaitClose(quira, nil, 10)

local transactions = 0
for _, e in ipairs(Quira.Transcript()) do
  if e.kind == "request" or e.kind == "execute" or e.kind == "poke" then transactions = transactions + 1 end
end
Print("")
Print("Summary of the DDE road:")
Print(string.format("  %d screens pasted into 2 Word documents, %d DDE transactions, %.1f s of virtual time",
                    pasted, transactions, TimerDiff(start) / 1000))
Print("  documents:   " .. driveC .. "/DEMO/RUZARUVU.DOC, " .. driveC .. "/DEMO/RIRUVIVA.DOC")
Print("  pictures:    " .. out .. "/research-client.png, " .. out .. "/word.png")
