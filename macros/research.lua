-- The research functions of Word's QUIRA-MERVA menu: the macro QSEARCH.
--
-- tessaline run macros/research.lua [MODE [REQUEST [CLIENT]]]: opens the
-- research dialog with QUIRADIALOG on Word's window at the page of the
-- opening mode (8 Get, 2 Boolean, 3 PROSA, 4 QUIRACITE, 5 the saved
-- searches; without one, as from Tools > Macro..., the page the user's
-- DefaultTab preference names), with the request (without one: the text selected in the
-- document). A search leaves its results in the research client (result
-- 3); a Get or a citation check chosen in the dialog returns 4, and the
-- macro then pulls the documents screen by screen with QUIRADATA into
-- Word as the citation check does: 4 starts a new document, 5 and 3
-- append, each screen pasted from the clipboard. Then QUIRAENDSESSION.

local mode, request, client = ...
local kDefaultTab = 0
if mode ~= nil and not tonumber(mode) then
  error("research: the opening mode is a number (8 Get, 2 Boolean, 3 PROSA, 4 QUIRACITE, 5 saved searches), not " ..
        tostring(mode), 0)
end
mode = tonumber(mode) or kDefaultTab
request, client = request or Doc.Selection() or "", client or ""

local library = "QUIRA-VK.DLL"
local function declare(export)
  local ok, fn = pcall(Declare, library, export)
  if not ok then
    error("research: the core library QUIRA-VK cannot be used on this machine (" ..
          tostring(fn):gsub("^[^:]*:%d+: ", "") .. ")", 0)
  end
  return fn
end
local QUIRADIALOG, QUIRADATA = declare("QUIRADIALOG"), declare("QUIRADATA")
local QUIRAENDSESSION = declare("QUIRAENDSESSION")

local window = MacroWindow()
local result = QUIRADIALOG(window, request, client, "Microsoft Word", "6.0", mode, 0, 0)
if result ~= 4 then
  local meaning = {[-1] = "the research session could not be prepared", [0] = "the research dialog was closed",
                   [2] = "refused: another research session is running, or the citation service could not start", [3] = "the results stay in the research client"}
  Print("research: " .. (meaning[result] or "the research dialog returned " .. result))
  return
end

local screens = 0
while true do
  local answer = QUIRADATA(window)
  if answer < 3 then
    Print("research: " .. screens .. " screens delivered; QUIRADATA ended with " .. answer)
    break
  end
  if answer == 4 then Doc.New() end
  local pasted, why = Doc.Paste()
  if not pasted then error("research: the screen could not be pasted: " .. why, 0) end
  screens = screens + 1
end
QUIRAENDSESSION()
