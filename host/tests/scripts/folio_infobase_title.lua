-- A macro names a new Folio VIEWS infobase through the dialog hook library:
-- DHSETINFOBASETITLE makes the Folio frame open its New Infobase dialog
-- (command 112), fills the title and confirms it, so the infobase is made
-- without a person at the dialog.
-- expect stdout: folio_infobase_title: ok

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end

assert(Folio.Start())
local frame = assert(WinWait("[CLASS:FolioFrame; TITLE:Folio VIEWS]"))
local dialog = Call("DLGTRAP.DLL", "DHSETINFOBASETITLE", frame, "Update of May 1")
expect(dialog ~= 0, true, "a dialog was caught")
expect(WinExists(dialog), false, "and confirmed")

local made = assert(Folio.Infobase("Update of May 1"))
expect(made.path, "C:\\VIEWS\\UPDATEOF.NFO", "the file is named after the title")
expect(Folio.Infobase().title, "Update of May 1", "the new infobase is active")
local last = Folio.Events()[#Folio.Events()]
expect(last.text, "command 112 new infobase \"Update of May 1\" C:\\VIEWS\\UPDATEOF.NFO -> 0", "the command")

WinClose(frame)
expect(WinWaitClose(frame, nil, 5), true, "Folio VIEWS closed")
Print("folio_infobase_title: ok")
