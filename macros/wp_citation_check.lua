-- Citation check from WordPerfect 6.0 or 6.1: the shipped WordPerfect
-- macro.
--
-- tessaline run --in wordperfect60 macros/wp_citation_check.lua [CITATION
-- [CLIENT]]; installed as QCITE in WordPerfect 6.0's and 6.1's macro
-- folders, where Tools > Macro... plays it. A WordPerfect macro cannot read the texts a library writes
-- back into its arguments, so it goes through the core library's
-- WordPerfect bridge: WPQUIRALOADDLL links the library to WordPerfect's
-- SHWIN20.DLL, WPQUIRADIALOG opens the research dialog on WordPerfect's
-- window and leaves the request and the client in the macro variables
-- WPTmpVar1 and WPTmpVar2, which the macro reads. When the dialog returns
-- 4 the macro pulls the documents screen by screen with QUIRADATA and
-- pastes each into WordPerfect (4 starts a new document, 5 and 3 append).
-- WPQUIRAFREEDLL and QUIRAENDSESSION end it.

local citation, client = ...
citation, client = citation or Doc.Selection() or "", client or ""
local library = "QUIRA-VK.DLL"

local function declare(export)
  local ok, fn = pcall(Declare, library, export)
  if not ok then
    error("WordPerfect citation check: the core library QUIRA-VK cannot be used on this machine (" ..
          tostring(fn):gsub("^[^:]*:%d+: ", "") .. ")", 0)
  end
  return fn
end
local WPQUIRALOADDLL, WPQUIRAFREEDLL = declare("WPQUIRALOADDLL"), declare("WPQUIRAFREEDLL")
local WPQUIRADIALOG, QUIRADATA = declare("WPQUIRADIALOG"), declare("QUIRADATA")
local QUIRAENDSESSION = declare("QUIRAENDSESSION")

local kCitation = 1
if WPQUIRALOADDLL() ~= 1 then
  error("WordPerfect citation check: the bridge cannot reach SHWIN20.DLL, so the macro variables stay empty", 0)
end
local window = MacroWindow()
local result = WPQUIRADIALOG(window, citation, client, "WordPerfect", "6.0", kCitation, "")
local request, asked = MacroVariable("WPTmpVar1"), MacroVariable("WPTmpVar2")
Print("WordPerfect citation check: WPTmpVar1 \"" .. tostring(request) .. "\", WPTmpVar2 \"" .. tostring(asked) .. "\"")

if result == 4 then
  local screens = 0
  while true do
    local answer = QUIRADATA(window)
    if answer < 3 then
      Print("WordPerfect citation check: " .. screens .. " screens delivered; QUIRADATA ended with " .. answer)
      break
    end
    if answer == 4 then Doc.New() end
    local pasted, why = Doc.Paste()
    if not pasted then error("WordPerfect citation check: the screen could not be pasted: " .. why, 0) end
    screens = screens + 1
  end
  QUIRAENDSESSION()
else
  Print("WordPerfect citation check: the research dialog returned " .. result)
end
WPQUIRAFREEDLL()
