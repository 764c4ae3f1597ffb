-- The demo's whole-document check, run inside Word on the larger sample
-- service: the sample brief of the default installation is opened in
-- Word, the shipped macro checks every citation in it, and the report
-- arrives as a new Word document (saved where the macro asked) with its
-- HTML page beside it.
--
--   arg[1]  the host folder for the demo's pictures
--   arg[2]  the host folder that holds the machine's drive C:
--   arg[3]  the text of the shipped macro check_all_citations.lua

local out, driveC, macroText = arg[1], arg[2], arg[3]
local report = "C:\\DEMO\\BRIEFCHK.DOC"
local start = TimerInit()
local function say(text) Print("  " .. text) end

assert(Quira.LoadCorpus("C:\\QUIRA\\LARGE.COR"))
Quira.SetLogonId("QMV100A")
assert(DirCreate("C:\\DEMO"))
assert(Doc.New())
assert(Doc.Insert(FileRead("C:\\DOCS\\BRIEF.DOC")))
say("The sample brief C:\\DOCS\\BRIEF.DOC is open in Word: " .. #Doc.Text() .. " characters.")

-- The progress window, drawn once it is well on its way.
local pictures = {}
User(function()
  local progress = assert(WinWait("[DIALOG:4000]", nil, 120))
  while WinExists(progress) and ControlGetText(progress, 4001) ~= "Checking citation 3 of 12" do Sleep(10) end
  if WinExists(progress) then
    assert(Screenshot(progress, out .. "/check-progress.png"))
    pictures[#pictures + 1] = out .. "/check-progress.png"
  end
end)

Quira.ClearTranscript()
local macro = assert(load(macroText, "=check_all_citations.lua", "t"))
local result = macro("ACME-1", report, "1")
while not UserDone() do Sleep(100) end
if result ~= 1 then error("the check of the brief did not finish: QUIRACHECKCITATIONS answered " .. tostring(result), 0) end

local text = Doc.Text()
local flags = {}
for flag in text:gmatch("%d+%. [^\r]-  %[([A-Z ]+)%]\r\n") do flags[flag] = (flags[flag] or 0) + 1 end
local summary = text:match("\r\n(%d+ citations[^\r]*)\r\n") or "?"
say("The report is the new Word document " .. report .. ": " .. summary)
for _, flag in ipairs({"NEGATIVE HISTORY", "NEGATIVE TREATMENT", "NO NEGATIVE TREATMENT", "NOT FOUND"}) do
  say(string.format("  %-22s %d", flag, flags[flag] or 0))
end
assert(Screenshot(MacroWindow(), out .. "/check-report.png"))
pictures[#pictures + 1] = out .. "/check-report.png"

local transactions = 0
for _, e in ipairs(Quira.Transcript()) do
  if e.kind == "request" or e.kind == "execute" or e.kind == "poke" then transactions = transactions + e.count end
end
Print("")
Print("Summary of the check of the brief:")
Print(string.format("  %d DDE transactions with the research client, %.1f s of virtual time", transactions,
                    TimerDiff(start) / 1000))
Print("  report:      " .. driveC .. "/DEMO/BRIEFCHK.DOC, and its HTML page BRIEFCHK.HTM beside it")
Print("  pictures:    " .. table.concat(pictures, ", "))
