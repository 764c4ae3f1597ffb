-- A logon ID typed into the Logon dialog, one the research client has
-- never heard of, leaves the machine nowhere in clear: not in the list of
-- open windows a failed step reports while the dialog holds it, not in the
-- answer of the box that refuses it, not in the event log.
-- run options: --prelude @HERE@/lib/retrieval_session.lua
-- expect stdout: logon ID never leaves: ok

local typed = "QRT482K"
Quira.SetLogonId("")
ClearEvents()
local seen = {}
local run = retrieve("214 ARD 771", "ACME-1", function(dialog)
  chooseServices(dialog, true, false, false)
  ControlClick(dialog, 200)
  ControlClick(assert(WinWait("Save this Search?", nil, 10)), 1051)
  local logon = assert(WinWait("Logon", nil, 30))
  ControlSetText(logon, 102, typed)
  -- A step that fails while the dialog holds the ID (the research dialog
  -- is disabled under it) lists the open windows.
  local ok, why = pcall(ControlClick, dialog, 200)
  seen.report = tostring(why)
  ControlClick(logon, 1)
  seen.caption, seen.text = MsgBoxAnswer("OK", 60)
end)
expect(run.result, 2, "QUIRADIALOG with a logon ID the service does not know")
expectIn(seen.report, "[EDIT] \"*******\" id 102", "the failed step's list of windows")
expectNotIn(seen.report, typed, "the failed step's list of windows")
expect(seen.text, "******* is not a valid user id.\r\nEnter the correct one in the QUIRA-MERVA Setup Dialog and restart.",
       "the refusal as MsgBoxAnswer answers it")
for _, e in ipairs(Events()) do
  for k, v in pairs(e) do expectNotIn(v, typed, "the event log's " .. e.kind .. " " .. k) end
end
Print("logon ID never leaves: ok")
