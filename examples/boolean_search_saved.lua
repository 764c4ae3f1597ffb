-- A Boolean search, saved for later: the person picks a favourite source,
-- types the request, searches, and saves the search under a name of their
-- own. The results stay in the research client; the saved search is in
-- QUIRA-VK.INI for the Search List.
--
--   tessaline run examples/boolean_search_saved.lua [REQUEST]
--
-- expect stdout: saved search "Riparian storage": ARDLAW;CASES riparian w/10 storage
-- expect stdout: DOCUMENT 1 OF

local request = arg[1] or "riparian w/10 storage"
Quira.SetLogonId("QMV100A")

local QUIRADIALOG = Declare("QUIRA-VK.DLL", "QUIRADIALOG")
local QUIRAENDSESSION = Declare("QUIRA-VK.DLL", "QUIRAENDSESSION")

User(function()
  local dialog = assert(WinWait("QUIRA-MERVA Tessaline"))
  assert(ControlCommand(dialog, "[CLASS:ListBox; INSTANCE:1]", "SelectString", "ARDLAW;CASES"))
  ControlSetText(dialog, "[ID:904]", request)
  ControlClick(dialog, "[ID:201]")   -- the Boolean page's Search
  local save = assert(WinWait("Save this Search?", nil, 10))
  ControlSetText(save, "[CLASS:Edit; INSTANCE:1]", "Riparian storage")
  ControlClick(save, "Save")
end)

local kBooleanPage, kSearchSubmitted = 2, 3
local result = QUIRADIALOG(MacroWindow(), "", "ACME-1", "Microsoft Word", "6.0", kBooleanPage, 0, 0)
if result ~= kSearchSubmitted then error("the search was not sent: " .. result, 0) end
Print(Quira.Screen()[1])
QUIRAENDSESSION()

for _, entry in ipairs(IniReadSection("QUIRA-VK.INI", "SavedSearchList")) do
  if entry.key == "Riparian storage" then
    local fields = {}
    for field in (entry.value .. "|"):gmatch("([^|]*)|") do fields[#fields + 1] = field end
    -- B|date|client|source|...|request
    Print(string.format('saved search "%s": %s %s', entry.key, fields[4], fields[#fields]))
  end
end
