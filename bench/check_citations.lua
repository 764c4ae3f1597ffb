-- The whole-document check against the generated sample service, for the
-- check benchmark (bench/check_citations.sh): a document citing CITATIONS
-- authorities (one in twenty of them unknown to the service, one in five
-- written with its parallel citation, every tenth followed by a short
-- form) is checked with QUIRACHECKCITATIONS, case names included. It
-- prints the DDE transactions and the virtual time the check cost per
-- citation; the wall clock is the script's (measured around the run).
--
--   tessaline run bench/check_citations.lua [CITATIONS [CASES]]

local wanted, cases = tonumber(arg[1] or "200"), tonumber(arg[2] or "400")

assert(FileWrite("C:\\BENCH.COR", Quira.GenerateCorpus(1994, math.max(cases, wanted))))
assert(Quira.LoadCorpus("C:\\BENCH.COR"))
Quira.SetLogonId("QMV100A")

-- The decisions of the corpus with their parallel citations.
local decisions, record, current = {}, nil, nil
for line in FileRead("C:\\BENCH.COR"):gmatch("([^\n]*)\n") do
  line = line:gsub("\r$", "")
  local kind = line:match("^%[(%a[%a-]*)%]$")
  if kind then
    record = kind
    current = nil
  elseif record == "case" and line:match("^cite:") then
    local cite = line:match("^cite:%s*(.-)%s*$")
    if current then current.parallel = cite else
      current = {cite = cite}
      decisions[#decisions + 1] = current
    end
  elseif record == "case" and line:match("^name:") and current then
    current.name = line:match("^name:%s*(.-)%s*$")
  end
end

local parts, step = {}, math.max(1, #decisions // wanted)
for i = 1, wanted do
  local d = decisions[((i - 1) * step) % #decisions + 1]
  local cite = d.cite
  if i % 20 == 0 then
    parts[#parts + 1] = string.format("Point %d rests on Unreported v. Nobody, %d ARD %d.", i, 900 + i, i)
  else
    if d.parallel and i % 5 == 0 then cite = cite .. ", " .. d.parallel end
    parts[#parts + 1] = string.format("Point %d rests on %s, %s.", i, d.name, cite)
    if i % 10 == 0 then
      local volume, reporter, page = d.cite:match("^(%d+) (.-) (%d+)$")
      parts[#parts + 1] = string.format("See %s %s at %d.", volume, reporter, tonumber(page))
    end
  end
end
local text = table.concat(parts, " ")

-- Every transaction the research client receives, counted as it arrives.
local totals = {line = 0, status = 0, request = 0, execute = 0, poke = 0}
Quira.Handle{
  request = function(item)
    if item:match("^line%d+$") then totals.line = totals.line + 1
    elseif item == "Status" then totals.status = totals.status + 1
    else totals.request = totals.request + 1 end
  end,
  execute = function() totals.execute = totals.execute + 1 end,
  poke = function() totals.poke = totals.poke + 1 end,
}
local start = TimerInit()
local result = Call("QUIRA-VK.DLL", "QUIRACHECKCITATIONS", MacroWindow(), text, "ACME-1", 1, "C:\\TEMP\\BENCH.DOC")
local elapsed = TimerDiff(start)
Quira.Handle{}
if result ~= 1 then error("the check ended with " .. tostring(result), 0) end

local report = assert(FileRead("C:\\TEMP\\BENCH.DOC"))
local found, authorities = report:match("(%d+) citations of (%d+) authorit")
local unknown = select(2, report:gsub("%[NOT FOUND%]", ""))
local all = totals.line + totals.status + totals.request + totals.execute + totals.poke
local n = tonumber(authorities)
Print(string.format("check: %s citations of %s authorities in the document, %d of them unknown to the service",
                    found, authorities, unknown))
Print(string.format("per authority: %.1f DDE transactions (%.1f line requests, %.1f status polls, %.1f other requests, "
                    .. "%.1f commands, %.2f pokes)", all / n, totals.line / n, totals.status / n, totals.request / n,
                    totals.execute / n, totals.poke / n))
Print(string.format("virtual time: %.1f s (%.2f s an authority)", elapsed / 1000, elapsed / 1000 / n))
