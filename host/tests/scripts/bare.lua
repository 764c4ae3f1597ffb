-- With --bare the machine has no default installation: no Word, so the
-- macro runs in no program, and no research client.
-- run options: --bare
-- expect stdout: bare: ok

assert(not ModuleExists("WINWORD"))
assert(not FileExists("C:\\WINWORD\\WINWORD.EXE"))
local ok, why = pcall(MacroWindow)
assert(not ok and why:find("bare.lua:8: MacroWindow: the macro runs in no program", 1, true), why)
ok, why = pcall(Doc.Text)
assert(not ok and why:find("Doc.Text: the macro runs in no program", 1, true), why)
assert(Run("C:\\QUIRA\\QUIRA.EXE") == 3, "no research client program")
Print("bare: ok")
