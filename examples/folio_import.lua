-- Folio import: a downloaded case goes into a Folio VIEWS infobase through
-- the Folio extension QUIRAFVX, which Folio VIEWS loads at its start, as
-- the system's delivery does it.
--
--   tessaline run examples/folio_import.lua
--
-- expect stdout: "Cases of 1994" now holds: First case | Downloaded case

-- An infobase of one's own and a downloaded text, on the machine's drive.
assert(FileWrite("C:\\VIEWS\\CASES.NFO",
  "FOLIO INFOBASE\r\nTitle: Cases of 1994\r\nAccess: writable\r\nText:\r\nFirst case"))
assert(FileWrite("C:\\TEMP\\DOC1.TXT", "Downloaded case\r\n"))

assert(Folio.Start("C:\\VIEWS\\CASES.NFO"))
assert(WinWait("[CLASS:FolioFrame; TITLE:Folio VIEWS]"))

-- 1: append to the active infobase, through the download filter.
local kAppend = 1
if Call("QUIRAFVX.DLL", "QUIRAFOLIOIMPORT", kAppend, "C:\\TEMP\\DOC1.TXT", "", "") ~= 1 then
  error("the import failed", 0)
end
for _, e in ipairs(Folio.Events()) do
  if e.what == "import" then Print(e.text) end
end
local infobase = Folio.Infobase("Cases of 1994")
local lines = {}
for line in infobase.text:gmatch("[^\r\n]+") do lines[#lines + 1] = line end
Print(string.format('"%s" now holds: %s', infobase.title, table.concat(lines, " | ")))
