-- PCall calls like Call but answers nil and the message instead of
-- raising; its successes answer what Call answers.
-- expect stdout: pcall: ok

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end

local result, why = PCall("QUIRAFMT.DLL", "FMT_NOSUCH")
expect(result, nil, "a missing export")
expect(why, "pcall.lua:9: library QUIRAFMT.DLL has no export FMT_NOSUCH", "its message")

result, why = PCall("NOSUCH.DLL", "X", 1)
expect(result, nil, "a missing library")
expect(why, "pcall.lua:13: cannot load library NOSUCH.DLL (error 2)", "its message")

result, why = PCall("QUIRAFMT.DLL", "FMT_QRFRM", "not a number")
expect(result, nil, "wrong arguments")
expect(why, "pcall.lua:17: FMT_QRFRM takes 9 arguments, got 1", "its message")

Quira.SetLogonId("XYZ9876")
local got, id = PCall("C:\\QUIRA\\IDLIST.DLL", "GETLOGONID", 0, 8)
expect(got, 1, "a call that works")
expect(id, "XYZ9876", "with its buffer")
Print("pcall: ok")
