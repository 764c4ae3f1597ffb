-- The Fault family: each fault strikes where it says, once, and leaves
-- the machine working afterwards; a count below 1 is misuse.
-- expect stdout: faults: ok

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end

-- The n-th file write, a profile's included.
assert(IniWrite("FAULT.INI", "A", "k", "old"))
Fault.FileWrite(2)
expect(IniWrite("FAULT.INI", "A", "k", "first"), true, "the first write after the fault")
expect(IniWrite("FAULT.INI", "A", "k", "second"), false, "the second write")
expect(IniRead("FAULT.INI", "A", "k"), "first", "the profile as the failed write left it")
expect(FileWrite("C:\\TEMP\\F.TXT", "text"), true, "writes go on afterwards")

-- The n-th read.
Fault.FileRead(1)
expect(FileRead("C:\\TEMP\\F.TXT"), "", "a read that fails reads nothing")
expect(FileRead("C:\\TEMP\\F.TXT"), "text", "the next read")

-- Unwritable paths, and Clear.
Fault.Unwritable("C:\\TEMP\\F.TXT")
expect(FileWrite("C:\\TEMP\\F.TXT", "new"), nil, "an unwritable file")
Fault.Unwritable("C:\\TEMP\\F.TXT", false)
expect(FileWrite("C:\\TEMP\\F.TXT", "new"), true, "writable again")
Fault.Unwritable("C:\\TEMP\\F.TXT")
Fault.GlobalAlloc(5)
Fault.Clear()
expect(FileWrite("C:\\TEMP\\F.TXT", "after clear"), true, "Clear withdraws every fault")

-- Allocations are counted, failed ones included.
local before = Fault.Counts().globalAlloc
Fault.GlobalAlloc(1)
ClipPut("a block for the clipboard")
expect(Fault.Counts().globalAlloc > before, true, "the clipboard's allocation was counted")

-- DDE: a refused connect, a dropped answer, then the service again.
Run("C:\\QUIRA\\QUIRA.EXE")
assert(WinWait("QUIRA-MERVA Research Software", nil, 10))
Fault.DdeConnect(1)
local status, why = DdeRequest("QUIRA", "SYSTEM", "Status")
expect(status, nil, "a refused connect")
expect(why, "no conversation", "its reason")
Fault.DdeAnswer(1)
status, why = DdeRequest("QUIRA", "SYSTEM", "Status", 5)
expect(why, "timeout", "a dropped answer")
expect(DdeRequest("QUIRA", "SYSTEM", "Status"), "OFFLINE\r\n", "the service answers again")

for _, misuse in ipairs({function() Fault.GlobalAlloc(0) end, function() Fault.FileWrite(-1) end,
                         function() Fault.DdeAnswer("x") end}) do
  expect(pcall(misuse), false, "a count below 1 or no number")
end
Print("faults: ok")
