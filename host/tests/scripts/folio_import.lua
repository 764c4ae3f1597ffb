-- A download imported into Folio VIEWS the way the core library's delivery
-- does it: QuiraFolioImport of the extension QUIRAFVX, which Folio VIEWS
-- loaded at its start. An unnamed document goes into the active infobase
-- through the download filter, a plain text file through the generic one,
-- a document of its own into a new infobase the user names, and a
-- read-only infobase refuses with a message.
-- expect stdout: folio_import: ok

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end
local function lastImport()
  local found
  for _, e in ipairs(Folio.Events()) do
    if e.what == "import" then found = e.text end
  end
  return found
end

FileWrite("C:\\VIEWS\\CASES.NFO",
  "FOLIO INFOBASE\r\nTitle: Cases of 1994\r\nAccess: writable\r\nText:\r\nFirst case")
FileWrite("C:\\TEMP\\DOC1.TXT", "Downloaded case\r\n")
FileWrite("C:\\TEMP\\A~t~m~p.txt", "Plain text\r\n")
assert(Folio.Start("C:\\VIEWS\\SAMPLE.NFO C:\\VIEWS\\CASES.NFO"))
local frame = assert(WinWait("[CLASS:FolioFrame; TITLE:Folio VIEWS]"))

expect(Call("QUIRAFVX.DLL", "GETACTIVEINFOBASESTATE", 1, 0), 0, "a writable infobase is active")
expect(Call("QUIRAFVX.DLL", "GETACTIVEINFOBASESTATE", 8, 0), 3, "Bound VIEWS does not run")

-- Append mode: into the active infobase, no prompt.
expect(Call("QUIRAFVX.DLL", "QUIRAFOLIOIMPORT", 1, "C:\\TEMP\\DOC1.TXT", "", ""), 1, "imported")
expect(Folio.Infobase("Cases of 1994").text, "First case\r\nDownloaded case\r\n", "appended")
expect(lastImport(), "import \"C:\\TEMP\\DOC1.TXT\" into \"Cases of 1994\", filter \"FVQRFLT.DLL\" " ..
  "\"QUIRA-MERVA Download\", mode append: imported 17 bytes -> 0", "the download filter")

expect(Call("QUIRAFVX.DLL", "QUIRAFOLIOIMPORT", 1, "C:\\TEMP\\A~t~m~p.txt", "", ""), 1, "imported")
expect(lastImport(), "import \"C:\\TEMP\\A~t~m~p.txt\" into \"Cases of 1994\", filter \"FVTEXT.DLL\" " ..
  "\"Generic Text\", mode append: imported 12 bytes -> 0", "the generic text filter")

-- Create-new mode: the user is asked for the document's infobase and names it.
User(function()
  local caption, text = MsgBoxAnswer("OK")
  expect(text, "Enter filename for Smith v. Jones", "the prompt")
  expect(caption, "QUIRA-MERVA Tessaline", "its caption")
  local dialog = assert(WinWait("[CLASS:#32770; TITLE:New Infobase]"))
  ControlSetText(dialog, 100, "Smith v. Jones")
  ControlClick(dialog, 1)
end)
expect(Call("QUIRAFVX.DLL", "QUIRAFOLIOIMPORT", 1, "C:\\TEMP\\DOC1.TXT", "C:\\DOCS\\SMITH.NFO", "Smith v. Jones"),
  1, "imported into a new infobase")
while not UserDone() do Sleep(50) end
expect(Folio.Infobase("Smith v. Jones").text, "Downloaded case\r\n", "the new infobase holds the download")
expect(lastImport():find("mode new infobase", 1, true) ~= nil, true, "imported as into a new infobase")

-- A read-only infobase refuses.
FileWrite("C:\\VIEWS\\OLD.NFO", "FOLIO INFOBASE\r\nTitle: Old Cases\r\nAccess: read-only\r\nText:\r\nOld case")
assert(Folio.Open("C:\\VIEWS\\OLD.NFO"))
expect(Folio.Infobase().title, "Old Cases", "the read-only infobase is active")
expect(Call("QUIRAFVX.DLL", "GETACTIVEINFOBASESTATE", 1, 0), 1, "and read-only")
User(function()
  local caption, text = MsgBoxAnswer("OK")
  expect(text, "Active Infobase is not writable.", "the refusal")
  expect(caption, "QUIRA-MERVA Tessaline", "its caption")
end)
expect(Call("QUIRAFVX.DLL", "QUIRAFOLIOIMPORT", 1, "C:\\TEMP\\DOC1.TXT", "", ""), 0, "not imported")
while not UserDone() do Sleep(50) end
expect(Folio.Infobase("Old Cases").text, "Old case", "the read-only infobase is untouched")

WinClose(frame)
expect(WinWaitClose(frame, nil, 5), true, "Folio VIEWS closed")
Print("folio_import: ok")
