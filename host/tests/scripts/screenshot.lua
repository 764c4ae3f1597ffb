-- Screenshot writes a PNG of a window into the run's output folder (--out,
-- which the test runner sets to the test's folder), and nowhere else.
-- run args: @OUT@
-- expect stdout: screenshot: ok
-- expect file: @OUT@/word.png
-- expect file: @OUT@/absolute.png

local out = ...
Doc.Insert("A document worth a picture")
assert(Screenshot(MacroWindow(), "word.png"))
local ok, why = Screenshot("No such window", "none.png")
assert(ok == nil and why == "no such window", why)
ok, why = Screenshot(MacroWindow(), "no/such/folder/word.png")
assert(ok == nil and why:find("cannot write no/such/folder/word.png", 1, true), why)
assert(Screenshot(MacroWindow(), out .. "/absolute.png"), "an absolute path inside the folder is taken")
-- Leading out of the folder is refused, for both kinds of picture.
for _, path in ipairs({"../escaped.png", "/tmp/tessaline-escaped.png", "inside/../../escaped.png", out .. "/..",
                       ""}) do
  ok, why = Screenshot(MacroWindow(), path)
  assert(ok == nil and (why:find("is outside the output folder", 1, true) or why:find("no output folder", 1, true)),
         path .. ": " .. tostring(why))
  ok, why = DesktopScreenshot(path)
  assert(ok == nil, path .. ": the desktop picture is refused too")
end
ok, why = Screenshot(MacroWindow(), "inside/word.png")
assert(ok == nil and why:find("cannot write", 1, true), "a missing folder inside is not made: " .. tostring(why))
Print("screenshot: ok")
