-- Bring your own corpus: the research client stand-in serves whatever a
-- corpus file holds (its format: standins/research/README.md). Here the
-- script writes a small one to the machine's drive and loads it with
-- Quira.LoadCorpus; a corpus file of your own can be put on the drive with
-- `tessaline run --root DIR` (DIR/c is drive C:), checked first with
-- `tessaline corpus check FILE`, or given to `tessaline demo --corpus FILE`
-- (examples/orchard.corpus is one).
--
--   tessaline run examples/own_corpus.lua
--
-- expect stdout: Riru-Viva of 3 HLR 19 in the corpus of one's own:
-- expect stdout: followed, Quell v. Amberline Dairy, 5 HLR 202

local corpus = [[
[account]
logon: QHL300M
name: Sedge & Partners

[library]
name: HLLAW
title: Hollin Law
file: CASES Decisions of the Hollin courts

[case]
cite: 3 HLR 19
name: Amberline Dairy v. Quell
court: Hollin High Court
date: 1979-10-30
pages: 19-23
source: HLLAW;CASES
text:
| A dairy's drain that fouls a neighbour's well is a nuisance.

[riru-viva]
cite: 3 HLR 19
heading: Citing decisions
entry: followed, Quell v. Amberline Dairy, 5 HLR 202, 204 (Hol. H.C. 1983)
]]
assert(FileWrite("C:\\HOLLIN.COR", corpus))
assert(Quira.LoadCorpus("C:\\HOLLIN.COR"))
Quira.SetLogonId("QHL300M")

local QUIRADIALOG = Declare("QUIRA-VK.DLL", "QUIRADIALOG")
local QUIRADATA = Declare("QUIRA-VK.DLL", "QUIRADATA")
local QUIRAENDSESSION = Declare("QUIRA-VK.DLL", "QUIRAENDSESSION")
User(function()
  local dialog = assert(WinWait("QUIRA-MERVA Tessaline"))
  assert(ControlCommand(dialog, "Riru-Viva", "Check"))
  ControlClick(dialog, "Retrieve")
  ControlClick(assert(WinWait("Save this Search?", nil, 10)), "Don't Save")
end)
local window = MacroWindow()
if QUIRADIALOG(window, "3 HLR 19", "SEDGE-1", "Microsoft Word", "6.0", 0, 0, 0) ~= 4 then
  error("no retrieval", 0)
end
while QUIRADATA(window) >= 3 do assert(Doc.Paste()) end
QUIRAENDSESSION()
Print("Riru-Viva of 3 HLR 19 in the corpus of one's own:")
for line in Doc.Text():gmatch("[^\r\n]+") do
  if line:find("followed") then Print(line:match("%S.*")) end
end
