-- Check every citation of the active document: the shipped macro.
--
-- Runs inside Word (tessaline run macros/check_all_citations.lua [CLIENT
-- [REPORT [OPTIONS]]]; in Word it is the macro QCHKALL of the QUIRA-MERVA
-- menu, "Check All Citations..."). It hands the selected text, or the
-- whole document when nothing is selected, to QUIRACHECKCITATIONS with
-- Word's window and the client (by default the client of the last
-- research started, as the research dialog keeps it in QUIRA-VK.INI). The
-- core library finds the citations, checks each one in the research
-- client, and delivers the report as a new Word document (REPORT, or a
-- file the user names when it is empty) and as an HTML file beside it.
-- OPTIONS 1 (the default) asks QUIRASEE for each case name, 0 does not.
--
-- Without the core library QUIRA-VK on the machine it stops at once with an
-- error that says so.

local client, report, options = ...
local library = "QUIRA-VK.DLL"

local ok, QUIRACHECKCITATIONS = pcall(Declare, library, "QUIRACHECKCITATIONS")
if not ok then
  local why = tostring(QUIRACHECKCITATIONS):gsub("^[^:]*:%d+: ", "")
  error("check all citations: the core library QUIRA-VK cannot be used on this machine (" .. why .. ")", 0)
end

client = client or IniRead("QUIRA-VK.INI", "OPTIONS", "LastClient", "")
report = report or ""
options = tonumber(options or "1")

-- The selection when there is one, else the whole document.
local text = Doc.Selection() or ""
if text == "" then text = Doc.Text() end

local result = QUIRACHECKCITATIONS(MacroWindow(), text, client, options, report)
local meaning = {
  [-1] = "the check failed (what was checked before is in the report)",
  [0] = "the check was cancelled (the report, if a file was named for it, lists what was checked)",
  [1] = "every citation was checked; the report is in a new document",
  [2] = "another research session is running",
  [3] = "the client was refused or the sign-on failed; no report",
  [4] = "the document cites nothing the check knows",
}
Print("check all citations: " .. (meaning[result] or ("QUIRACHECKCITATIONS answered " .. tostring(result))))
return result
