-- Citation check from a word processor: the shipped macro.
--
-- Runs inside Word (tessaline run macros/citation_check.lua [CITATION
-- [CLIENT]]; in Word it is the macro QCITE of the QUIRA-MERVA menu). It
-- opens the research dialog with QUIRADIALOG, handing it Word's window as
-- the caller window, the citation (without an argument: the text selected
-- in the document) and the client; when the dialog returns 4 a
-- citation retrieval is ready, and the macro pulls it screen by screen with
-- QUIRADATA until that returns less than 3: on 4 it starts a new document,
-- on 5 and 3 it appends to the current one, and pastes each screen from the
-- clipboard. Then it ends the session with QUIRAENDSESSION.
--
-- Without the core library QUIRA-VK on the machine it stops at once with an
-- error that says so, rather than doing nothing.

local citation, client = ...
citation, client = citation or Doc.Selection() or "", client or ""
local library = "QUIRA-VK.DLL"

-- As a WordBasic macro declares its functions: by name from the library.
local function declare(export)
  local ok, fn = pcall(Declare, library, export)
  if not ok then
    local why = tostring(fn):gsub("^[^:]*:%d+: ", "")
    error("citation check: the core library QUIRA-VK cannot be used on this machine (" .. why ..
          "); the research dialog and the session functions come with it", 0)
  end
  return fn
end

local QUIRADIALOG = declare("QUIRADIALOG")
local QUIRADATA = declare("QUIRADATA")
local QUIRAENDSESSION = declare("QUIRAENDSESSION")

local kStartWithCitation = 0  -- the research dialog's first page: Citation
local kRetrievalReady = 4
local kMoreOfThisDocument, kNewDocument, kAppendDocument = 3, 4, 5

local window = MacroWindow()
local result = QUIRADIALOG(window, citation, client, "Microsoft Word", "6.0", kStartWithCitation, 0, 0)
-- Every result but 4 has ended the session already.
if result == -1 then
  error("citation check: the research session could not be prepared or the research dialog failed (-1)", 0)
elseif result ~= kRetrievalReady then
  local meaning = {[0] = "the research dialog was closed", [2] = "refused: another research session is running, or the citation service could not start",
                   [3] = "the results stay in the research client"}
  Print("citation check: " .. (meaning[result] or "the research dialog returned " .. result))
  return
end

local screens = 0
while true do
  local answer = QUIRADATA(window)
  if answer < kMoreOfThisDocument then
    Print("citation check: " .. screens .. " screens delivered; QUIRADATA ended with " .. answer)
    break
  end
  if answer == kNewDocument then
    Doc.New()
  end
  -- 5 appends the next document to the current one, 3 the next screen.
  local pasted, why = Doc.Paste()
  if not pasted then error("citation check: the screen could not be pasted: " .. why, 0) end
  screens = screens + 1
end
QUIRAENDSESSION()
