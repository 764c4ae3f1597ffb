-- Download to an application from Word's QUIRA-MERVA menu: the macro
-- QDOWNLD.
--
-- tessaline run macros/download_to_app.lua [REQUEST [CLIENT]]: opens the
-- research dialog on Word's window at its Citation page with the request
-- (without one: the text selected in the document). When the person asks
-- for a download (result 4), QUIRADOWNLOADTOAPP collects the documents and
-- delivers them to the target chosen in the dialog: files opened in Word,
-- WordPerfect or Ami Pro, or an import into a Folio VIEWS infobase. Every
-- other result has ended the session already.

local request, client = ...
request, client = request or Doc.Selection() or "", client or ""

local library = "QUIRA-VK.DLL"
local function declare(export)
  local ok, fn = pcall(Declare, library, export)
  if not ok then
    error("download to application: the core library QUIRA-VK cannot be used on this machine (" ..
          tostring(fn):gsub("^[^:]*:%d+: ", "") .. ")", 0)
  end
  return fn
end
local QUIRADIALOG, QUIRADOWNLOADTOAPP = declare("QUIRADIALOG"), declare("QUIRADOWNLOADTOAPP")

local kCitation = 1
local window = MacroWindow()
local result = QUIRADIALOG(window, request, client, "Microsoft Word", "6.0", kCitation, 0, 0)
if result ~= 4 then
  Print("download to application: the research dialog returned " .. result)
  return
end
Print("download to application: QUIRADOWNLOADTOAPP answered " .. QUIRADOWNLOADTOAPP(window))
