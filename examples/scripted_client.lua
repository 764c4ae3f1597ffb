-- A scripted research client: Quira.Handle answers the client's DDE
-- transactions from the script, before its built-in behaviour, to play a
-- service that is slow, refuses a command or never answers. Here the
-- service stays BUSY for its first three status polls, then the built-in
-- client answers; a command the script refuses comes back refused.
--
--   tessaline run examples/scripted_client.lua
--
-- expect stdout: status: BUSY BUSY BUSY READY
-- expect stdout: [EXECUTE(.es)]: refused

assert(Run("C:\\QUIRA\\QUIRA.EXE") > 31)
assert(WinWait("QUIRA-MERVA Research Software", nil, 5))
Quira.SetStatus("READY")

local polls = 0
Quira.Handle{
  request = function(item)
    if item == "Status" then
      polls = polls + 1
      if polls <= 3 then return "BUSY\r\n" end
    end
    return nil  -- the built-in answer
  end,
  execute = function(command)
    if command == "[EXECUTE(.es)]" then return false end
  end,
}

local seen = {}
for _ = 1, 4 do
  seen[#seen + 1] = assert(DdeRequest("QUIRA", "SYSTEM", "Status")):match("%u+")
  Sleep(250)
end
Print("status: " .. table.concat(seen, " "))
local ok, why = DdeExecute("QUIRA", "SYSTEM", "[EXECUTE(.es)]")
Print("[EXECUTE(.es)]: " .. tostring(ok or why))
for _, e in ipairs(Quira.Transcript()) do
  if e.scripted then Print("  scripted: " .. e.text) end
end
