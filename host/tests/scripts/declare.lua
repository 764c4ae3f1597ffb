-- Declare and Call reach a library's exports by name and marshal from the
-- export's signature: integers and texts in, the result out, an output
-- buffer passed as its size and returned after the result. A missing
-- library or export is misuse and fails with the script's line.
-- expect stdout: declare: ok

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end
local function fails(fn, message, what)
  local ok, why = pcall(fn)
  expect(ok, false, what .. " fails")
  if not tostring(why):find(message, 1, true) then
    error(what .. ": the error \"" .. tostring(why) .. "\" lacks \"" .. message .. "\"", 2)
  end
end

-- The formatter's one export, declared by name without regard to case.
local format = Declare("QUIRAFMT.DLL", "fmt_qrfrm")
expect(type(format), "function", "Declare's result")
expect(format(0, 0, 0, 0, 1, 61, "", "C:\\TEMP\\OUT.TXT", 0), 2, "FMT_QRFRM with no input name")
expect(format(0, 0, 0, 0, 1, 61, "C:\\TEMP\\NONE.TXT", "C:\\TEMP\\OUT.TXT", 0), 4, "FMT_QRFRM on a missing file")
FileWrite("C:\\TEMP\\IN.TXT", "One line of text.\r\n")
expect(Call("QUIRAFMT.DLL", "FMT_QRFRM", 0, 0, 0, 0, 1, 61, "C:\\TEMP\\IN.TXT", "C:\\TEMP\\OUT.TXT", 0), 0,
       "Call of FMT_QRFRM")
expect(FileExists("C:\\TEMP\\OUT.TXT"), true, "the formatter's output")

-- An output buffer: the research client's idlist.dll hands back the logon ID.
Quira.SetLogonId("ABC1234")
local got, id = Call("C:\\QUIRA\\IDLIST.DLL", "GetLogonId", 0, 8)
expect(got, 1, "GetLogonId's result")
expect(id, "ABC1234", "the buffer after the result")
got, id = Call("C:\\QUIRA\\IDLIST.DLL", "GetLogonId", 0, 4)
expect(id, "ABC1", "a buffer comes back no longer than its size")

fails(function() Declare("QUIRAFMT.DLL", "FMT_NOSUCH") end,
      "declare.lua:36: library QUIRAFMT.DLL has no export FMT_NOSUCH", "a missing export")
fails(function() Declare("C:\\NOWHERE\\MISSING.DLL", "X") end,
      "declare.lua:38: cannot load library C:\\NOWHERE\\MISSING.DLL (error 3)", "a library in a missing folder")
fails(function() Declare("MISSING.DLL", "X") end, "cannot load library MISSING.DLL (error 2)", "a missing library")
fails(function() format(1, 2) end, "FMT_QRFRM takes 9 arguments, got 2", "too few arguments")
fails(function() format(0, 0, 0, 0, 1, 61, 7, {}, 0) end, "FMT_QRFRM: argument 8 must be a string, got table",
      "a table for a text")
fails(function() Call("C:\\QUIRA\\IDLIST.DLL", "GetLogonId", 0, 70000) end, "a buffer size must be 0 to 65535",
      "a buffer too large")

-- Freed, the library is loaded again by the next Declare.
expect(FreeLibrary("QUIRAFMT.DLL"), true, "FreeLibrary")
expect(ModuleExists("QUIRAFMT"), false, "the module after FreeLibrary")
fails(function() format(0, 0, 0, 0, 1, 61, "", "", 0) end, "FMT_QRFRM: its library is no longer loaded",
      "a function of a freed library")
local again, why = FreeLibrary("QUIRAFMT.DLL")
expect(again, nil, "a second FreeLibrary")
expect(why, "library QUIRAFMT.DLL was not declared", "its message")
Print("declare: ok")
