-- The host opens the safe libraries only and loads text chunks only.
-- expect stdout: sandbox: ok

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end

for _, name in ipairs{"io", "os", "require", "dofile", "loadfile", "package", "debug", "print"} do
  expect(_G[name], nil, name)
end
for _, name in ipairs{"string", "table", "math", "utf8", "coroutine", "pcall", "load"} do
  expect(_G[name] ~= nil, true, name)
end

local binary = string.dump(function() return 1 end)
local chunk, why = load(binary)
expect(chunk, nil, "a binary chunk")
expect(why:find("attempt to load a binary chunk", 1, true) ~= nil, true, "why: " .. tostring(why))
chunk, why = load(binary, "forced", "b")
expect(chunk, nil, "a binary chunk asked for by mode")
chunk, why = load(binary, "forced", "bt", {})
expect(chunk, nil, "a binary chunk with an environment")

expect(load("return 6 * 7")(), 42, "a text chunk")
local env = {}
load("x = 1", "t", "t", env)()
expect(env.x, 1, "a text chunk with its own environment")
Print("sandbox: ok")
