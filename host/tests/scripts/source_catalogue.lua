-- The source catalogue from a Word macro's research dialog: on the Boolean
-- page the user presses More Sources..., picks a category type, a category
-- and a source in "Select Sources", ticks the box that adds it to the
-- favourites and presses OK; the source stands in the Source field, the
-- favourites list shows it with its description, and the catalogue
-- remembers where the user was.
-- expect stdout: source catalogue: ok

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end

local QUIRADIALOG = Declare("QUIRA-VK.DLL", "QUIRADIALOG")
local research = "[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]"
local catalogue = "[CLASS:#32770; TITLE:Select Sources]"

local seen = {}
User(function()
  local dialog = assert(WinWait(research))
  for _ = 1, 100 do
    if ControlCommand(dialog, 1015, "IsVisible") then break end
    Sleep(50)
  end
  assert(ControlClick(dialog, 1016))
  local chooser = assert(WinWaitActive(catalogue))
  seen.types = table.concat(ControlCommand(chooser, 1071, "GetList"), "|")
  assert(ControlCommand(chooser, 1071, "SelectString", "Jurisdiction"))
  seen.categories = table.concat(ControlCommand(chooser, 1072, "GetList"), "|")
  assert(ControlCommand(chooser, 1072, "SelectString", "Northvale"))
  assert(ControlCommand(chooser, 1073, "SelectString", "TAXLIB;RULES"))
  seen.field = ControlGetText(chooser, 1004)
  ControlCommand(chooser, 1077, "Check")
  assert(ControlClick(chooser, 1))
  seen.closed = WinWaitClose(catalogue, nil, 5)
  seen.source = ControlGetText(dialog, 1015)
  seen.favourite = ControlCommand(dialog, 1017, "FindString", "TAXLIB;RULES")
  seen.favourites = ControlCommand(dialog, 1017, "GetList")
  seen.search = ControlCommand(dialog, 201, "IsEnabled")
  ControlClick(dialog, 2)
end)

local result = QUIRADIALOG(MacroWindow(), "214 ARD 771", "SMITH", "Microsoft Word", "6.0", 2, 0, 0)
while not UserDone() do Sleep(50) end

expect(result, 0, "the research dialog was cancelled")
expect(seen.types, "Subject|Jurisdiction", "the category types")
expect(seen.categories, "Ardenia|Northvale", "the categories of Jurisdiction")
expect(seen.field, "TAXLIB;RULES", "the catalogue's Source field")
expect(seen.closed, true, "OK closes the catalogue")
expect(seen.source, "TAXLIB;RULES", "the research dialog's Source field")
local listed = nil
for _, entry in ipairs(seen.favourites) do
  if entry:sub(1, 12) == "TAXLIB;RULES" then listed = entry end
end
expect(listed, "TAXLIB;RULES\tTax rulings", "the new favourite")
expect(seen.search, true, "Search with a source")
expect(IniRead("QUIRA-VK.INI", "OPTIONS", "LastSrc", ""), "1 1 1", "the remembered selection")
expect(IniRead("QUIRA-VK.INI", "LIBRARY/FILES", "TAXLIB;RULES@Tax rulings", "(missing)"), "",
       "the favourite's key")
Print("source catalogue: ok")
