-- The about box as the Folio extension's About command shows it: the macro
-- calls dQUIRAAbout, the user reads the box, finds that F1 is an ordinary
-- key there (the help filter belongs to the research dialog's modal loop),
-- and closes it with OK; the caller's window is usable again afterwards.
-- expect stdout: about_box: ok

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end
local function contains(text, part, what)
  if not tostring(text):find(part, 1, true) then
    error(what .. ": \"" .. tostring(text) .. "\" lacks \"" .. part .. "\"", 2)
  end
end

local seen = {}
User(function()
  local about = assert(WinWaitActive("[DIALOG:2001]"))
  seen.title = WinGetTitle(about)
  seen.texts = WinGetText(about)
  seen.callerEnabled = WinGetState(MacroWindow()).enabled
  Send("{F1}")
  assert(ControlClick(about, 1))
  seen.closed = WinWaitClose("[DIALOG:2001]", nil, 5)
end)

Call("QUIRA-VK.DLL", "dQUIRAAbout")
while not UserDone() do Sleep(50) end

expect(seen.title, "About QUIRA-MERVA Tessaline", "the caption")
contains(seen.texts, "QUIRA-MERVA Tessaline", "the about text")
expect(seen.callerEnabled, false, "the caller waits while the box is open")
expect(seen.closed, true, "OK closes the box")
expect(WinGetState(MacroWindow()).enabled, true, "the caller is enabled again")
expect(#Events("help"), 0, "F1 in the about box asks for no help")
Print("about_box: ok")
