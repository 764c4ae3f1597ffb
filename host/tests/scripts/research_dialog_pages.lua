-- The research dialog as a person meets it from a Word macro: QUIRADIALOG
-- opens it on the page the opening argument names (Update Infobase with
-- only its own tab enabled and More Sources disabled, the saved searches
-- first for 5), Alt and a tab's letter switches the page, and leaving PROSA
-- with the view "Why" for Boolean selects "KWIC". A picture of every page
-- is left for a person to look at.
-- expect stdout: research dialog pages: ok
-- expect file: @OUT@/research-citation.png
-- expect file: @OUT@/research-get.png
-- expect file: @OUT@/research-boolean.png
-- expect file: @OUT@/research-prosa.png
-- expect file: @OUT@/research-quiracite.png
-- expect file: @OUT@/research-update-infobase.png

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end

local QUIRADIALOG = Declare("QUIRA-VK.DLL", "QUIRADIALOG")
local caller = MacroWindow()
local research = "[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]"

-- A control only each page shows.
local pageControl = {citation = 102, get = 105, boolean = 904, prosa = 903, quiracite = 953, update = 1013}

-- The dialog once its first page is on show.
local function waitForPage()
  local dialog = assert(WinWait(research))
  for _ = 1, 100 do
    for _, id in pairs(pageControl) do
      if ControlCommand(dialog, id, "IsVisible") then return dialog end
    end
    Sleep(50)
  end
  error("the research dialog showed no page")
end

local function shown(dialog, page) return ControlCommand(dialog, pageControl[page], "IsVisible") end

-- Runs QUIRADIALOG with `mode` while `act` works the dialog as the user.
local function research_dialog(mode, act)
  User(function() act(waitForPage()) end)
  local result = QUIRADIALOG(caller, "214 ARD 771", "SMITH", "Microsoft Word", "6.0", mode, 0, 0)
  Sleep(100)
  expect(UserDone(), true, "the user finished with opening argument " .. mode)
  return result
end

local opened = {
  {1, "citation"}, {8, "get"}, {2, "boolean"}, {3, "prosa"}, {4, "quiracite"},
}
for _, row in ipairs(opened) do
  local mode, page = row[1], row[2]
  local seen = {}
  local result = research_dialog(mode, function(dialog)
    seen.page = shown(dialog, page)
    seen.moreSources = ControlCommand(dialog, 1016, "IsEnabled")
    assert(Screenshot(dialog, "research-" .. page .. ".png"))
    ControlClick(dialog, 2)
  end)
  expect(result, 0, "Cancel with opening argument " .. mode)
  expect(seen.page, true, "opening argument " .. mode .. " shows the " .. page .. " page")
  expect(seen.moreSources, page ~= "citation" and page ~= "get", "More Sources on the " .. page .. " page")
end

-- DefaultTab chooses the page for any other argument.
IniWrite("QUIRA-VK.INI", "OPTIONS", "DefaultTab", "4")
local onDefault
research_dialog(0, function(dialog)
  onDefault = shown(dialog, "quiracite")
  ControlClick(dialog, 2)
end)
expect(onDefault, true, "DefaultTab 4 opens QUIRACITE")
IniWrite("QUIRA-VK.INI", "OPTIONS", "DefaultTab", "0")

-- 6: the Update Infobase form, whose tab is the only one enabled.
local update = {}
research_dialog(6, function(dialog)
  update.form = shown(dialog, "update")
  update.moreSources = ControlCommand(dialog, 1016, "IsEnabled")
  update.source = ControlCommand(dialog, 1015, "IsVisible")
  assert(Screenshot(dialog, "research-update-infobase.png"))
  Send("%c")
  Send("%p")
  update.stayed = shown(dialog, "boolean") and not shown(dialog, "citation") and not shown(dialog, "prosa")
  ControlClick(dialog, 2)
end)
expect(update.form, true, "the update controls")
expect(update.moreSources, false, "More Sources in update mode")
expect(update.source, false, "the source field in update mode")
expect(update.stayed, true, "the greyed tabs cannot be chosen")

-- 5: the saved searches come first; closing their list closes the dialog.
User(function()
  local list = assert(WinWait("[CLASS:#32770; TITLE:Select Saved Search]"))
  ControlClick(list, 2)
end)
expect(QUIRADIALOG(caller, "214 ARD 771", "SMITH", "Microsoft Word", "6.0", 5, 0, 0), 0,
       "closing the saved-search list at the start")
Sleep(100)
expect(UserDone(), true, "the saved-search user finished")

-- Alt and a tab's letter switches the page; PROSA's "Why" becomes "KWIC".
local moves, views = {}, {}
research_dialog(1, function(dialog)
  for _, move in ipairs({{"%t", "get"}, {"%b", "boolean"}, {"%p", "prosa"}, {"%i", "quiracite"}, {"%c", "citation"}}) do
    Send(move[1])
    moves[#moves + 1] = move[2] .. (shown(dialog, move[2]) and "" or " not shown")
  end
  -- From the Citation page Alt+P is Append's letter, so by way of Boolean.
  Send("%b")
  Send("%p")
  ControlCommand(dialog, 954, "SelectString", "Why")
  views.prosa = ControlCommand(dialog, 954, "GetCurrentSelection")
  Send("%b")
  views.boolean = ControlCommand(dialog, 954, "GetCurrentSelection")
  views.count = ControlCommand(dialog, 954, "GetCount")
  ControlClick(dialog, 2)
end)
expect(table.concat(moves, ","), "get,boolean,prosa,quiracite,citation", "the pages Alt+letter chose")
expect(views.prosa, "Why", "the view chosen on the PROSA page")
expect(views.boolean, "KWIC", "the view after switching to Boolean")
expect(views.count, 3, "the Boolean page's views")
Print("research dialog pages: ok")
