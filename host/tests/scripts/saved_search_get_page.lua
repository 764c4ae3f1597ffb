-- A citation saved from the Get page comes back where it was saved from:
-- with QUIRASTAT (flag 8) to the Get page with QUIRASTAT checked; with only
-- QUIRASEE to the Citation page with QUIRASEE checked. Both are saved by
-- Retrieve through "Save this Search?" and chosen again in "Select Saved
-- Search" at the start of the research dialog (opening argument 5).
-- run options: --date "2026-03-05 10:00:00"
-- run options: --prelude @HERE@/lib/session_checks.lua
-- expect stdout: saved search get page: ok

local QUIRADIALOG = Declare("QUIRA-VK.DLL", "QUIRADIALOG")
local research = "[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]"
local saveDialog = "[CLASS:#32770; TITLE:Save this Search?]"
local listTitle = "[CLASS:#32770; TITLE:Select Saved Search]"
local kGetPage, kSavedAtStart, kRetrievalReady = 8, 5, 4

IniWrite("QUIRA-VK.INI", "OPTIONS", "SaveSearchMode", "1")
Quira.SetLogonId("QMV100A")

-- Retrieve on the Get page with the services `checks`, saving under the
-- proposed name, which is answered.
local function saveFromGetPage(citation, checks)
  local proposed
  User(function()
    local dialog = assert(WinWait(research))
    ControlSetText(dialog, 114, citation)
    for id, on in pairs(checks) do ControlCommand(dialog, id, on and "Check" or "UnCheck") end
    ControlClick(dialog, 200)
    local save = assert(WinWait(saveDialog))
    proposed = ControlGetText(save, 1052)
    ControlClick(save, 1053)
  end)
  local result = QUIRADIALOG(MacroWindow(), "", "BRIEF-7", "Microsoft Word", "6.0", kGetPage, 0, 0)
  Sleep(100)
  expect(UserDone(), true, "the user who saved " .. citation)
  expect(result, kRetrievalReady, "Retrieve of " .. citation)
  Call("QUIRA-VK.DLL", "QUIRAENDSESSION")
  return proposed
end

-- Chooses the saved search `line` at the start and reads the research
-- dialog it leaves.
local function chooseSaved(line)
  local seen = {}
  User(function()
    local list = assert(WinWait(listTitle))
    ControlCommand(list, 1517, "SetCurrentSelection", line)
    seen.services = {}
    for _, id in ipairs({102, 103, 104, 105}) do
      seen.services[#seen.services + 1] = ControlCommand(list, id, "IsChecked") and "1" or "0"
    end
    seen.label = ControlGetText(list, 1054)
    ControlClick(list, 1)
    assert(WinWaitClose(listTitle))
    local dialog = assert(WinWait(research))
    seen.getPage = ControlCommand(dialog, 105, "IsVisible")
    seen.citationPage = ControlCommand(dialog, 102, "IsVisible")
    seen.quirastat = ControlCommand(dialog, 105, "IsChecked")
    seen.quirasee = ControlCommand(dialog, 104, "IsChecked")
    seen.citation = ControlGetText(dialog, 114)
    seen.target = ControlCommand(dialog, 125, "GetCurrentSelection")
    seen.retrieve = ControlCommand(dialog, 200, "IsEnabled")
    ControlClick(dialog, 2)
  end)
  expect(QUIRADIALOG(MacroWindow(), "", "BRIEF-7", "Microsoft Word", "6.0", kSavedAtStart, 0, 0), 0,
         "Cancel after choosing line " .. line)
  Sleep(100)
  expect(UserDone(), true, "the user who chose line " .. line)
  return seen
end

expect(saveFromGetPage("14 ARC 201", {[104] = false, [105] = true}), "QUIRASTAT 14 ARC 201", "the QUIRASTAT name")
expect(saveFromGetPage("214 ARD 771", {[104] = true, [105] = false}), "QUIRASEE 214 ARD 771", "the QUIRASEE name")
local entries = IniReadSection("QUIRA-VK.INI", "SavedSearchList")
expect(#entries, 2, "saved searches")
expect(entries[1].value, "C|Mar 05 2026|BRIEF-7|14 ARC 201|8|Any|Microsoft Word 6.0", "the QUIRASTAT search")
expect(entries[2].value:match("^C|Mar 05 2026|BRIEF%-7|214 ARD 771|4|") ~= nil, true,
       "the QUIRASEE search: " .. entries[2].value)

local statute = chooseSaved(0)
expect(table.concat(statute.services), "0001", "the services the list shows for QUIRASTAT")
expect(statute.label, "&Citation:", "the list's label for a citation")
expect(statute.getPage, true, "the Get page for QUIRASTAT")
expect(statute.quirastat, true, "QUIRASTAT checked")
expect(statute.quirasee, false, "QUIRASEE for QUIRASTAT")
expect(statute.citation, "14 ARC 201", "the citation")
expect(statute.target, "Microsoft Word 6.0", "the target application")
expect(statute.retrieve, true, "Retrieve after choosing it")

local case = chooseSaved(1)
expect(table.concat(case.services), "0010", "the services the list shows for QUIRASEE")
expect(case.citationPage, true, "the Citation page for QUIRASEE")
expect(case.getPage, false, "QUIRASTAT's box on the Citation page")
expect(case.quirasee, true, "QUIRASEE checked")
expect(case.citation, "214 ARD 771", "the citation")
expect(case.retrieve, true, "Retrieve after choosing it")

expectNothingLeft()
Print("saved search get page: ok")
