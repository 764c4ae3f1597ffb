-- A person with the sample brief open in Word selects its argument and
-- chooses QUIRA-MERVA > Check All Citations...: Word runs the template's
-- macro QCHKALL, which checks the citations of the selection only, with
-- the last client; the person names the report's file in the Save As
-- dialog, and the report opens in Word with its HTML page beside it.
-- expect stdout: check all citations: every citation was checked; the report is in a new document
-- expect stdout: word menu check all: ok

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end

assert(Quira.LoadCorpus("C:\\QUIRA\\LARGE.COR"))
Quira.SetLogonId("QMV100A")
IniWrite("QUIRA-VK.INI", "OPTIONS", "LastClient", "HLC-01")
local brief = FileRead("C:\\DOCS\\BRIEF.DOC")
assert(Doc.Insert(brief))
-- Section C of the argument, selected from its heading to the next one.
local from = brief:find("C. A seller's own shortage", 1, true)
local to = brief:find("D. The respondent's remaining", 1, true)
local word = MacroWindow()
User(function()
  WinActivate(word)
  Send("^{HOME}")
  Send("{RIGHT " .. (from - 1) .. "}")
  Send("+{RIGHT " .. (to - from) .. "}")
  WinMenuSelectItem(word, "QUIRA-&MERVA", "C&heck All Citations...")
  local save = assert(WinWait("Enter Filename for Citation check", nil, 300))
  ControlSetText(save, 1152, "C:\\DOCS\\SECTC.DOC")
  ControlClick(save, 1)
end)
while not UserDone() do Sleep(100) end
assert(WinWait("Microsoft Word - SECTC.DOC", nil, 60))

local report = Doc.Text()
expect(report:match("\r\n(%d+ citations[^\r]*)\r\n"), "3 citations of 3 authorities found; 3 checked.",
       "the selection's citations")
assert(report:find("1. 220 ARD 301, 304  [NO NEGATIVE TREATMENT]", 1, true), "the first citation of section C")
assert(report:find("3. 320 ARD 901  [NO NEGATIVE TREATMENT]", 1, true), "the last citation of section C")
assert(not report:find("214 ARD 771", 1, true), "a citation outside the selection")
assert(FileRead("C:\\DOCS\\SECTC.HTM"):find("<td>Drummond v. Hale</td>", 1, true), "the HTML report")
local commands = {}
for _, e in ipairs(Quira.Transcript()) do
  if e.kind == "execute" and e.data:match("^%[SIGNON") then commands[#commands + 1] = e.data end
end
expect(table.concat(commands, " "), "[SIGNON(*******,HLC-01)]", "the sign-on with the last client")
Print("word menu check all: ok")
