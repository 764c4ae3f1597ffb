-- Download into WordPerfect: the macro runs inside WordPerfect 6.1 (run
-- with --in wordperfect61), the person picks QUIRASEE and WordPerfect 6.1 as
-- the application in the research dialog, and every screen of the case is
-- typed into WordPerfect's document as it arrives.
--
--   tessaline run --in wordperfect61 examples/download_into_wordperfect.lua [CITATION]
--
-- run options: --in wordperfect61
-- expect stdout: WordPerfect - Document1 holds 214 ARD 771

local citation = arg[1] or "214 ARD 771"
Quira.SetLogonId("QMV100A")

local QUIRADIALOG = Declare("QUIRA-VK.DLL", "QUIRADIALOG")
local QUIRADATA = Declare("QUIRA-VK.DLL", "QUIRADATA")
local QUIRAENDSESSION = Declare("QUIRA-VK.DLL", "QUIRAENDSESSION")

User(function()
  local dialog = assert(WinWait("QUIRA-MERVA Tessaline"))
  assert(ControlCommand(dialog, "Get Case (QUIRASEE)", "Check"))
  assert(ControlCommand(dialog, "[CLASS:ComboBox; INSTANCE:1]", "SelectString", "WordPerfect 6.1"))
  ControlClick(dialog, "Retrieve")
  ControlClick(assert(WinWait("Save this Search?", nil, 10)), "Don't Save")
end)

local window = MacroWindow()
if QUIRADIALOG(window, citation, "ACME-1", "WordPerfect", "6.1", 0, 0, 0) ~= 4 then
  error("no retrieval to download", 0)
end
while QUIRADATA(window) >= 3 do
  assert(Doc.Insert(assert(ClipGet())))
end
QUIRAENDSESSION()
Print(WinGetTitle(window) .. " holds " .. Doc.Text():match("%S[^\r\n]*"))
