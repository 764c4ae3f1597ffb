-- A citation check as a Word macro runs it: QUIRADIALOG on the Citation
-- page, the user choosing QUIRASEE and Retrieve, then QUIRADATA screen by
-- screen, each screen pasted into the document, until nothing is left.
-- expect stdout: citation retrieval: ok

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end

local QUIRADIALOG = Declare("QUIRA-VK.DLL", "QUIRADIALOG")
local QUIRADATA = Declare("QUIRA-VK.DLL", "QUIRADATA")
local QUIRAINFO = Declare("QUIRA-VK.DLL", "QUIRAINFO")
local QUIRAENDSESSION = Declare("QUIRA-VK.DLL", "QUIRAENDSESSION")
local caller = MacroWindow()

IniWrite("QUIRA-VK.INI", "OPTIONS", "SaveSearchMode", "2")
IniWrite("QUIRA-VK.INI", "OPTIONS", "PageThreshhold", "25")
Quira.SetLogonId("QMV100A")

User(function()
  local dialog = assert(WinWait("[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]"))
  for _ = 1, 100 do
    if ControlCommand(dialog, 104, "IsVisible") then break end
    Sleep(50)
  end
  ControlCommand(dialog, 104, "Check")
  ControlClick(dialog, 200)
end)
local started = QUIRADIALOG(caller, "214 ARD 771", "HLC-01", "Microsoft Word", "6.0", 1, 0, 0)
expect(started, 4, "QUIRADIALOG")
expect(QUIRAINFO(caller, 7), "QUIRASEE", "the service")
expect(QUIRAINFO(caller, 3), "1", "documents found")
local screens = tonumber(QUIRAINFO(caller, 5))

local answers = {}
while true do
  local answer = QUIRADATA(caller)
  answers[#answers + 1] = answer
  if answer < 3 then break end
  Doc.Paste()
  assert(#answers <= screens + 1, "more screens than the count")
end
expect(#answers, screens + 1, "one answer per screen and the last")
expect(answers[#answers], 2, "nothing more")
expect(answers[1] == 4 or answers[1] == 5, true, "the first screen starts a document")
for i = 2, screens do expect(answers[i], 3, "screen " .. i) end

local text = Doc.Text()
assert(text:find("214 ARD 771", 1, true), "the case's citation reached the document")
assert(not text:find("QUIRASEE had already displayed", 1, true), "no frame lines")

expect(QUIRAENDSESSION(), 0, "QUIRAENDSESSION")
expect(QUIRAINFO(caller, 3), "", "no session after the end")
expect(Resources().hook, 0, "hooks")
Print("citation retrieval: ok")
