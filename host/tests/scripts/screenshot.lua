-- Screenshot writes a PNG of a window to the host's file system (relative
-- to the folder tessaline runs in).
-- expect stdout: screenshot: ok
-- expect file: @OUT@/word.png

Doc.Insert("A document worth a picture")
assert(Screenshot(MacroWindow(), "word.png"))
local ok, why = Screenshot("No such window", "none.png")
assert(ok == nil and why == "no such window", why)
ok, why = Screenshot(MacroWindow(), "no/such/folder/word.png")
assert(ok == nil and why:find("cannot write no/such/folder/word.png", 1, true), why)
Print("screenshot: ok")
