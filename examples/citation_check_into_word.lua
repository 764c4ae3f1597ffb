-- Citation check into Word: the macro opens the research dialog on a
-- citation, a person ticks Riru-Viva and RUZARUV'U and presses Retrieve, and
-- the macro pastes every delivered screen into Word (a new document where
-- the person asks for one in the dialog that each further document shows).
--
--   tessaline run examples/citation_check_into_word.lua [CITATION [CLIENT]]
--
-- expect stdout: 6 screens of the citation check of 214 ARD 771 in 1 Word document; it begins:
-- expect stdout:   Lindqvist v. Marrow

local citation, client = arg[1] or "214 ARD 771", arg[2] or "ACME-1"
Quira.SetLogonId("QMV100A")  -- the sample service's account: no Logon dialog

local QUIRADIALOG = Declare("QUIRA-VK.DLL", "QUIRADIALOG")
local QUIRADATA = Declare("QUIRA-VK.DLL", "QUIRADATA")
local QUIRAENDSESSION = Declare("QUIRA-VK.DLL", "QUIRAENDSESSION")

-- The person at the keyboard, who acts while the macro's call waits.
local retrieving = true
User(function()
  local dialog = assert(WinWait("QUIRA-MERVA Tessaline"))
  assert(ControlCommand(dialog, "Riru-Viva", "Check"))
  assert(ControlCommand(dialog, "RUZARUV'U", "Check"))
  ControlClick(dialog, "Retrieve")
  ControlClick(assert(WinWait("Save this Search?", nil, 10)), "Don't Save")
  -- Each document after the first asks how many of its screens to take.
  while retrieving do
    local pages = WinWait("[DIALOG:500]", nil, 1)
    if pages then ControlClick(pages, "OK") end
  end
end)

local kRetrievalReady, kMoreOfThisDocument, kNewDocument = 4, 3, 4
local window = MacroWindow()
local result = QUIRADIALOG(window, citation, client, "Microsoft Word", "6.0", 0, 0, 0)
if result ~= kRetrievalReady then error("the research dialog answered " .. result, 0) end

local screens, documents, first = 0, 1, nil
while true do
  local answer = QUIRADATA(window)
  if answer < kMoreOfThisDocument then break end
  if answer == kNewDocument and screens > 0 then
    Doc.New()
    documents = documents + 1
  end
  assert(Doc.Paste())
  screens = screens + 1
  first = first or Doc.Text():match("%S[^\r\n]*")
end
QUIRAENDSESSION()
retrieving = false
while not UserDone() do Sleep(100) end

Print(string.format("%d screens of the citation check of %s in %d Word document%s; it begins:", screens, citation,
                    documents, documents == 1 and "" or "s"))
Print("  " .. first)
