-- The whole-document check started from WordPerfect 6.1: the report goes
-- into WordPerfect, through its own delivery (its DDE FileOpen), not into
-- Word.
-- run options: --in wordperfect61
-- expect stdout: check citations wordperfect: ok

assert(Quira.LoadCorpus("C:\\QUIRA\\LARGE.COR"))
Quira.SetLogonId("QMV100A")
local result = Call("QUIRA-VK.DLL", "QUIRACHECKCITATIONS", MacroWindow(), "See 312 ARD 45 and 999 ARD 9.", "ACME-1", 1,
                    "C:\\DOCS\\WP.CHK")
assert(result == 1, "QUIRACHECKCITATIONS answered " .. tostring(result))
local text = Doc.Text()
assert(text:find("1. 312 ARD 45  [NEGATIVE TREATMENT]\r\n    Ketteridge v. Pollard\r\n", 1, true), text)
assert(text:find("2. 999 ARD 9  [NOT FOUND]", 1, true), text)
assert(not ModuleExists("WINWORD"), "Word was started")
assert(FileExists("C:\\DOCS\\WP.HTM"), "the HTML report")
Print("check citations wordperfect: ok")
