-- A long citation retrieval against the research client stand-in, for the
-- retrieval benchmark (bench/bench.sh): RUZARUV'U reports DOCS documents
-- of SCREENS screens each on one citation; a user starts the check in the
-- research dialog and takes every document whole, and the macro pulls every
-- screen with QUIRADATA. It prints what the retrieval cost per delivered
-- screen beside the protocol's minimum.
--
--   tessaline run bench/retrieval.lua DOCS SCREENS [never-busy] [keep-records] [stop=N] [timed]
--
-- never-busy: the service answers every command at once, so the client is
-- never BUSY and the library needs no status poll beyond the first.
-- keep-records: the run clears neither the transcript nor the event log
-- (their own bounds keep them small) and prints what they hold instead of
-- the counts; stop=N: the session ends after N screens, so runs of
-- different lengths can share one corpus (the memory row of bench/bench.sh).
-- timed: the run keeps no counts of its own (it neither reads the
-- transcript nor watches the live blocks), so a timed run measures the
-- retrieval and not this script's bookkeeping.

local docs, screens = tonumber(arg[1] or "100"), tonumber(arg[2] or "100")
local options = {}
for i = 3, #arg do
  local name, value = arg[i]:match("^([%w-]+)=?(.*)$")
  if name ~= "never-busy" and name ~= "keep-records" and name ~= "stop" and name ~= "timed" then
    error("the options are never-busy, keep-records, stop=N and timed, not " .. arg[i], 0)
  end
  options[name] = value
end
local neverBusy, keepRecords = options["never-busy"] ~= nil, options["keep-records"] ~= nil
local timed = options.timed ~= nil
local stopAfter = options.stop and assert(tonumber(options.stop), "stop=N needs a number of screens")
local refsPerScreen = 17  -- RUZARUV'U shows 17 references on each page
local cite = "1 BEN 1"

-- The corpus: one account and one RUZARUV'U report with a document per
-- parallel citation, each long enough to fill SCREENS pages.
local lines = {"[account]", "logon: QMV100A", "[library]", "name: BENCH", "file: CASES Bench cases",
               "[ruzaruvu]", "cite: " .. cite}
for d = 1, docs do
  lines[#lines + 1] = string.format("document: %d BEN %d", d, d * 10)
  for r = 1, screens * refsPerScreen do
    lines[#lines + 1] = string.format("ref: - f %d BEN %d", 100 + r % 900, r)
  end
end
assert(FileWrite("C:\\BENCH.TXT", table.concat(lines, "\r\n") .. "\r\n"))
lines = nil
assert(Quira.LoadCorpus("C:\\BENCH.TXT"))
Quira.SetLogonId("QMV100A")
if neverBusy then Quira.SetAnswerTime(0) end

local done = false
User(function()
  local dialog = assert(WinWait("QUIRA-MERVA Tessaline", nil, 30))
  ControlCommand(dialog, 103, "Check")
  ControlClick(dialog, 200)
  local save = assert(WinWait("Save this Search?", nil, 10))
  ControlClick(save, 1051)
  while not done do
    local pages = WinWait("[DIALOG:500]", nil, 1)
    if pages then
      ControlClick(pages, 1)
      WinWaitClose(pages, nil, 10)
    end
  end
end)

local QUIRADIALOG = Declare("QUIRA-VK.DLL", "QUIRADIALOG")
local QUIRADATA = Declare("QUIRA-VK.DLL", "QUIRADATA")
local QUIRAENDSESSION = Declare("QUIRA-VK.DLL", "QUIRAENDSESSION")
local window = MacroWindow()
local result = QUIRADIALOG(window, cite, "ACME-1", "Microsoft Word", "6.0", 0, 0, 0)
if result ~= 4 then error("the retrieval did not start: QUIRADIALOG answered " .. result, 0) end

-- Transactions of the retrieval, counted from the research client's
-- transcript a document at a time; what has been counted is forgotten (the
-- transcript and the machine's event log), so the run's own records do not
-- grow with its length.
local totals = {request = 0, line = 0, status = 0, execute = 0, poke = 0}
local function count()
  if keepRecords or timed then return end
  for _, e in ipairs(Quira.Transcript()) do
    -- A request repeated with the same answer is one entry with a count.
    if totals[e.kind] then totals[e.kind] = totals[e.kind] + e.count end
    if e.kind == "request" then
      if e.item:match("^line%d+$") then totals.line = totals.line + e.count
      elseif e.item == "Status" then totals.status = totals.status + e.count end
    end
  end
  Quira.ClearTranscript()
  ClearEvents()
end
Quira.ClearTranscript()
ClearEvents()
local start = TimerInit()
local delivered, documents, peakBlocks, bytes = 0, 0, 0, 0
while true do
  local answer = QUIRADATA(window)
  if answer < 3 then
    if answer ~= 2 then error("the retrieval ended with " .. answer, 0) end
    break
  end
  delivered = delivered + 1
  if answer ~= 3 then
    documents = documents + 1
    count()
  end
  bytes = bytes + #(ClipGet() or "")
  if not timed then
    local live = Resources().global
    if live > peakBlocks then peakBlocks = live end
  end
  if stopAfter and delivered >= stopAfter then break end
end
count()
local elapsed = TimerDiff(start)
done = true
while not UserDone() do Sleep(100) end
QUIRAENDSESSION()

local function per(kind) return totals[kind] / delivered end
Print(string.format("retrieval: %d documents, %d screens delivered (%d expected), %.1f MB of text",
                    documents, delivered, stopAfter or docs * screens, bytes / 1e6))
if keepRecords then
  local transcript, events = Quira.Transcript(), Events()
  Print(string.format("records kept: the transcript holds %d entries (%d dropped), the event log %d events (%d dropped)",
                      #transcript, transcript.dropped, #events, events.dropped))
  return
end
if timed then return end
Print(string.format("per screen: %.2f DDE transactions (%.2f line requests, %.2f status polls, %.2f other requests, "
                    .. "%.2f commands, %.2f pokes)", per("request") + per("execute") + per("poke"), per("line"),
                    per("status"), per("request") - per("line") - per("status"), per("execute"), per("poke")))
Print("per screen, the protocol's minimum: 26 (24 line requests, one page command, one status poll of the wait for READY)")
Print(string.format("virtual time: %.1f s (%.1f ms a screen)", elapsed / 1000, elapsed / delivered))
Print(string.format("peak live global blocks during the retrieval: %d", peakBlocks))
