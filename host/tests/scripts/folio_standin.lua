-- Folio VIEWS as a script sees it: started with an infobase, its record
-- read, a selection copied with Edit Copy, a query run, and a new infobase
-- made through File New Infobase by a user in its dialog. The extension
-- library its configuration names, QUIRAFVX, is loaded and attached.
-- expect stdout: folio_standin: ok

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end

FileWrite("C:\\VIEWS\\CASES.NFO",
  "FOLIO INFOBASE\r\nTitle: Cases of 1994\r\nAccess: writable\r\nText:\r\nFirst case\r\nSecond case")
assert(Folio.Start("C:\\VIEWS\\CASES.NFO"))
local frame = assert(WinWait("[CLASS:FolioFrame; TITLE:Folio VIEWS]"))
expect(frame, Folio.Window(), "the frame")
expect(ModuleExists("VIEWS"), true, "the module")

local events = Folio.Events()
expect(events[1].text, "open C:\\VIEWS\\CASES.NFO \"Cases of 1994\" -> 0", "the infobase opened")
expect(events[2].text:match("^load QUIRAFVX%.DLL %-> %d+$") ~= nil, true, "the extension loaded: " .. events[2].text)
expect(events[3].what, "0x614", "the extension greeted the frame")
expect(events[4].text, "attach QUIRAFVX.DLL: size 58, menu \"QU&IRA-MERVA\" -> 0", "and attached")

assert(Folio.Select(12, 6))
ClipPut("(none selected)")
WinActivate(frame)
Send("%ec")
expect(ClipGet(), "Second", "Edit Copy put the selection on the clipboard")

assert(Folio.RunQuery("second"))
expect(Folio.Infobase().query, "second", "the current query")
local queries, notified = {}, false
for _, e in ipairs(Folio.Events()) do
  if e.what == "query" then queries[#queries + 1] = e.text end
  if e.what == "notify" and #queries > 0 then notified = true end
end
expect(queries[#queries], "query \"second\" in \"Cases of 1994\" -> 0", "the query was recorded")
expect(notified, true, "and the extension heard of it")

local nothing, why = Folio.Infobase("Made by hand")
expect(nothing, nil, "not made yet")
expect(why, "no infobase \"Made by hand\" is open", "the reason")

-- File, New Infobase as a person picks it; the user names the infobase.
User(function()
  local dialog = assert(WinWait("[CLASS:#32770; TITLE:New Infobase]"))
  ControlSetText(dialog, 100, "Made by hand")
  ControlClick(dialog, 1)
  WinWaitClose(dialog)
end)
WinActivate(frame)
Send("%fn")
while not UserDone() do Sleep(50) end
local made = assert(Folio.Infobase("Made by hand"))
expect(made.path, "C:\\VIEWS\\MADEBYHA.NFO", "the file is named after the title")
expect(made.writable, true, "a new infobase is writable")
expect(Folio.Infobase().title, "Made by hand", "and active")
expect(FileExists(made.path), true, "its file was written")

WinClose(frame)
expect(WinWaitClose(frame, nil, 5), true, "Folio VIEWS closed")
expect(ModuleExists("VIEWS"), false, "and its module went")
local ok, err = pcall(Folio.Window, "WORD")
expect(ok, false, "an unknown program is misuse")
assert(tostring(err):find("the program is \"VIEWS\" or \"BVIEWS\"", 1, true), err)
Print("folio_standin: ok")
