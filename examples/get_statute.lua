-- Get a statute: the research dialog opens on its Get page, the person
-- types the statute's citation, ticks "Get Statute (QUIRASTAT)" and presses
-- Retrieve; the macro puts the statute's text into a new Word document and
-- saves it.
--
--   tessaline run examples/get_statute.lua [CITATION]
--
-- expect stdout: saved 14 ARC 201 in C:\DOCS\STATUTE.DOC

local citation = arg[1] or "14 ARC 201"
Quira.SetLogonId("QMV100A")

local QUIRADIALOG = Declare("QUIRA-VK.DLL", "QUIRADIALOG")
local QUIRADATA = Declare("QUIRA-VK.DLL", "QUIRADATA")
local QUIRAENDSESSION = Declare("QUIRA-VK.DLL", "QUIRAENDSESSION")

User(function()
  local dialog = assert(WinWait("QUIRA-MERVA Tessaline"))
  ControlSetText(dialog, "[ID:114]", citation)
  -- Named by its text as the person reads it; WinInfo(dialog) lists them all.
  assert(ControlCommand(dialog, "Get Statute (QUIRASTAT)", "Check"))
  ControlClick(dialog, "Retrieve")
  ControlClick(assert(WinWait("Save this Search?", nil, 10)), "Don't Save")
end)

local kGetPage = 8
local window = MacroWindow()
local result = QUIRADIALOG(window, "", "ACME-1", "Microsoft Word", "6.0", kGetPage, 0, 0)
if result ~= 4 then error("the research dialog answered " .. result, 0) end
Doc.New()
while QUIRADATA(window) >= 3 do assert(Doc.Paste()) end
QUIRAENDSESSION()

assert(DirCreate("C:\\DOCS"))
assert(Doc.Save("C:\\DOCS\\STATUTE.DOC"))
Print("saved " .. citation .. " in C:\\DOCS\\STATUTE.DOC (" .. #Doc.Text() .. " characters)")
