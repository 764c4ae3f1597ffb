-- The sample brief checked whole against the larger sample service, as the
-- shipped macro's users run it: QUIRACHECKCITATIONS signs on once (the
-- logon ID typed in the Logon dialog), checks each authority of the brief,
-- signs off, and the report in the new Word document and in the HTML file
-- says for every authority what the corpus says: its case name, its citing
-- references (parallel citations left out) and its negative codes with
-- their counts, with a flag; the two citations the service does not know
-- are rows of their own and end nothing. Nothing of the session is left.
-- run options: --prelude @HERE@/lib/retrieval_session.lua
-- expect stdout: check citations brief: ok

assert(Quira.LoadCorpus("C:\\QUIRA\\LARGE.COR"))
Quira.SetLogonId("")
local before = baseline()
local corpusText = FileRead("C:\\QUIRA\\LARGE.COR")

-- What the corpus says, read from its records: per citation the case's
-- name and its RUZARUV'U references across its documents.
local function normal(cite) return (cite:upper():gsub("%.", ""):gsub("%s+", " "):gsub("^ ", ""):gsub(" $", "")) end
local corpus = {names = {}, refs = {}, parallels = {}}
local record, cites, current
for line in (corpusText .. "\n"):gmatch("([^\n]*)\n") do
  line = line:gsub("\r$", "")
  local kind = line:match("^%[(%a[%a-]*)%]$")
  if kind then
    record, cites, current = kind, {}, nil
  elseif record == "case" and line:match("^cite:") then
    cites[#cites + 1] = normal(line:match("^cite:%s*(.-)%s*$"))
  elseif record == "case" and line:match("^name:") then
    local name = line:match("^name:%s*(.-)%s*$")
    for i, c in ipairs(cites) do
      if not corpus.names[c] then corpus.names[c] = name end
      if i > 1 then corpus.parallels[c] = cites[1] end
    end
  elseif record == "ruzaruvu" and line:match("^cite:") then
    current = normal(line:match("^cite:%s*(.-)%s*$"))
    corpus.refs[current] = {}
  elseif record == "ruzaruvu" and line:match("^ref:") then
    local history, treatment = line:match("^ref:%s*(%S+)%s+(%S+)")
    table.insert(corpus.refs[current], {history = history, treatment = treatment})
  end
end
local negative = {"m", "r", "Su", "v", "c", "o", "q", "Vo", "Vp"}
local historyCode = {m = true, r = true, Su = true, v = true}
local function expected(cite)
  if not corpus.names[cite] then return {flag = "NOT FOUND", name = ""} end
  local refs, counts = 0, {}
  for _, r in ipairs(corpus.refs[cite] or {}) do
    if r.history ~= "(" then
      refs = refs + 1
      for _, code in ipairs({r.history, r.treatment}) do counts[code] = (counts[code] or 0) + 1 end
    end
  end
  local parts, flag = {}, "NO NEGATIVE TREATMENT"
  for _, code in ipairs(negative) do
    if counts[code] then
      parts[#parts + 1] = code .. " " .. counts[code]
      if historyCode[code] then flag = "NEGATIVE HISTORY" elseif flag ~= "NEGATIVE HISTORY" then flag = "NEGATIVE TREATMENT" end
    end
  end
  return {name = corpus.names[cite], refs = tostring(refs), negatives = #parts > 0 and table.concat(parts, ", ") or "none",
          flag = flag}
end

-- The brief in Word, the logon ID typed when asked.
assert(Doc.New())
assert(Doc.Insert(FileRead("C:\\DOCS\\BRIEF.DOC")))
local headlines = {}
User(function()
  local logon = assert(WinWait("Logon", nil, 60))
  ControlSetText(logon, 102, "QMV100A")
  ControlClick(logon, 1)
  local progress = assert(WinWait("[DIALOG:4000]", nil, 60))
  while WinExists(progress) do
    local headline = ControlGetText(progress, 4001)
    if headline and headline ~= "" and headline ~= headlines[#headlines] then headlines[#headlines + 1] = headline end
    Sleep(50)
  end
end)
Quira.ClearTranscript()
ClearEvents()
local result = Call("QUIRA-VK.DLL", "QUIRACHECKCITATIONS", MacroWindow(), Doc.Text(), "ACME-1", 1, "C:\\DOCS\\BRIEF.CHK")
while not UserDone() do Sleep(100) end
expect(result, 1, "QUIRACHECKCITATIONS")
expect(headlines[1], "Checking citation 1 of 12", "the progress window's first headline")
expect(headlines[#headlines], "Checking citation 12 of 12", "the progress window's last headline")

-- One sign-on and one sign-off around the checks; RUZARUV'U for every
-- authority, QUIRASEE for every name.
local sent = commands()
expect(count(sent, "[SIGNON(*******,ACME-1)]"), 1, "sign-ons")
expect(sent[#sent], "[SIGNOFF()]", "the last command")
local ruz, see = 0, 0
for _, c in ipairs(sent) do
  if c:match("^%[EXECUTE%(%.ss;%.es;%.RUZ ") then ruz = ruz + 1 end
  if c:match("^%[EXECUTE%(%.ss;%.es;%.linkoff;%.QUIRASEE ") then see = see + 1 end
end
expect(ruz, 12, "RUZARUV'U checks")
expect(see, 12, "QUIRASEE names")
expect(#messageBoxes(), 0, "message boxes")
expect(WinExists("[CLASS:QuiraMsg]"), false, "a message window")

-- The HTML report, row by row, against the corpus.
local html = assert(FileRead("C:\\DOCS\\BRIEF.HTM"))
local rows, flags = 0, {}
for cells in html:gmatch("<tr class=\"%a+\">(.-)</tr>") do
  local cell = {}
  for c in cells:gmatch("<td[^>]*>(.-)</td>") do cell[#cell + 1] = c:gsub("&amp;", "&") end
  rows = rows + 1
  local cite = normal(cell[2]:gsub(",.*$", ""))
  local want = expected(corpus.parallels[cite] or cite)
  expect(cell[3], want.name, "the case name of " .. cell[2])
  expect(cell[7], want.flag, "the flag of " .. cell[2])
  if want.flag ~= "NOT FOUND" then
    expect(cell[5], want.refs, "the citing references of " .. cell[2])
    expect(cell[6], want.negatives, "the negative treatments of " .. cell[2])
  end
  flags[cell[7]] = (flags[cell[7]] or 0) + 1
end
expect(rows, 12, "rows of the HTML report")
for _, flag in ipairs({"NO NEGATIVE TREATMENT", "NEGATIVE TREATMENT", "NEGATIVE HISTORY", "NOT FOUND"}) do
  assert(flags[flag], "no row flagged " .. flag)
end
expect(flags["NOT FOUND"], 2, "citations the service does not know")
expectIn(html, "<td>214 ARD 771, 38 NVR 1045</td><td>Lindqvist v. Marrow</td><td class=\"n\">3</td>",
         "the parallel citation as written, cited three times")
expectIn(html, "<td>24 Ard. App. 207</td><td>Re Estate of Fennimore</td>", "a reporter of two words as written")

-- The report in Word is the document the delivery opened, saved where asked.
local doc = Doc.Text()
expectIn(doc, "QUIRA-MERVA citation check\r\n", "the report's title in Word")
expectIn(doc, "18 citations of 12 authorities found; 12 checked.\r\n", "the report's count")
expectIn(doc, "11. 419 ARD 12  [NOT FOUND]\r\n", "an unknown citation's row")
expect(FileRead("C:\\DOCS\\BRIEF.CHK"), doc, "the report's file")
local now = Resources()
for kind, n in pairs(before) do
  expect(now[kind], n, "after the check: live " .. kind)
end
Print("check citations brief: ok")
