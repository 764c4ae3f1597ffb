-- The client against the client ID mask, as a person meets it: with mask
-- AAN-NNNN, Retrieve on client "AB1 2345" (a blank where the mask wants a
-- hyphen) shows the mask message, leaves the research dialog open with the
-- focus on the client field and sends nothing to the research client; the
-- client "ab1-2345" fits (letters of either case are letters) and the
-- check goes on to the save question, where the person cancels.
-- run options: --prelude @HERE@/lib/session_checks.lua
-- expect stdout: research dialog client mask: ok

local research = "[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]"
local kClient, kRiruViva, kRetrieve = 112, 102, 200
IniWrite("QUIRA-VK.INI", "OPTIONS", "ClientIDMask", "AAN-NNNN")
IniWrite("QUIRA-VK.INI", "OPTIONS", "SaveSearchMode", "1")

local seen = {}
User(function()
  local dialog = assert(WinWait(research))
  ControlCommand(dialog, kRiruViva, "Check")
  ControlSetText(dialog, kClient, "AB1 2345")
  ControlClick(dialog, kRetrieve)
  seen.caption, seen.text = MsgBoxAnswer("OK", 10)
  seen.open = WinExists(research)
  seen.focus = ControlGetFocus(dialog)
  ControlSetText(dialog, kClient, "ab1-2345")
  ControlClick(dialog, kRetrieve)
  local save = WinWait("Save this Search?", nil, 10)
  seen.saveAsked = save ~= nil
  if save then ControlClick(save, 2) end
  seen.openAfterCancel = WinExists(research)
  ControlClick(dialog, 2)
end)
local result = Call("QUIRA-VK.DLL", "QUIRADIALOG", MacroWindow(), "214 ARD 771", "", "Microsoft Word", "6.0", 1, 0, 0)
Sleep(100)
expect(UserDone(), true, "the user finished")
expect(result, 0, "Cancel at the end")
expect(seen.caption, "QUIRA-MERVA", "the mask message's caption")
expect(seen.text, "Format of Client:\nAB1 2345\ndoes not match client ID mask:\nAAN-NNNN", "the mask message")
expect(seen.open, true, "the research dialog stays open after the mask message")
expect(seen.focus, kClient, "the focus after the mask message")
expect(seen.saveAsked, true, "a client that fits the mask lets the check go on")
expect(seen.openAfterCancel, true, "Cancel in the save question keeps the research dialog")
local sent = 0
for _, e in ipairs(Quira.Transcript()) do
  if e.kind == "execute" then sent = sent + 1 end
end
expect(sent, 0, "commands sent to the research client")
expectNothingLeft()
Print("research dialog client mask: ok")
