-- Every citation of a document checked in one run: the sample brief of the
-- default installation goes to QUIRACHECKCITATIONS against the larger,
-- generated sample service; the report arrives as a new Word document, with
-- its HTML page beside it, and the script prints its rows' first lines.
--
--   tessaline run examples/check_whole_brief.lua [CLIENT]
--
-- expect stdout: 18 citations of 12 authorities found; 12 checked.
-- expect stdout: 7. 24 Ard. App. 207  [NEGATIVE HISTORY]
-- expect stdout: 11. 419 ARD 12  [NOT FOUND]

local client = arg[1] or "ACME-1"
assert(Quira.LoadCorpus("C:\\QUIRA\\LARGE.COR"))  -- Quira.GenerateCorpus(seed, cases) makes others
Quira.SetLogonId("QMV100A")  -- the sample service's account: no Logon dialog

assert(Doc.Insert(FileRead("C:\\DOCS\\BRIEF.DOC")))
local kCaseNames = 1  -- QUIRASEE names each case as well
local result = Call("QUIRA-VK.DLL", "QUIRACHECKCITATIONS", MacroWindow(), Doc.Text(), client, kCaseNames,
                    "C:\\DOCS\\BRIEF.CHK")
if result ~= 1 then error("the check answered " .. result, 0) end

-- The report is Word's active document now; the HTML page is BRIEF.HTM.
for line in Doc.Text():gmatch("[^\r\n]+") do
  if line:match("^%d+ citations") or line:match("^%d+%. ") then Print(line) end
end
Print("HTML report: " .. #FileRead("C:\\DOCS\\BRIEF.HTM") .. " bytes in C:\\DOCS\\BRIEF.HTM")
