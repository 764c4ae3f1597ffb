-- Controls named as AutoIt users name them, the window and control steps
-- that read and move them, and the window-info step, on the research
-- dialog a person has in front of them.
-- expect stdout: control_descriptors: ok
-- expect stdout: id 200   BUTTON
-- expect stdout: "Retrie&ve" disabled at

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end

local QUIRADIALOG = Declare("QUIRA-VK.DLL", "QUIRADIALOG")
local research = "QUIRA-MERVA Tessaline"

User(function()
  local dialog = assert(WinWait("[CLASS:#32770; TITLE:" .. research .. "]", nil, 30))
  local cancel = ControlGetHandle(dialog, 2)

  -- Every form names the control it should.
  local same = {
    {"[ID:2]", cancel}, {"[TEXT:Cancel]", cancel}, {"Cancel", cancel}, {"cancel", cancel},
    {"[CLASS:Button; INSTANCE:3]", ControlGetHandle(dialog, 316)},
    {"[CLASSNN:Button3]", ControlGetHandle(dialog, 316)},
    {"Button3", ControlGetHandle(dialog, 316)},
    {"Retrieve", ControlGetHandle(dialog, 200)},   -- "Retrie&ve" as a person reads it
    {"[TEXT:Retrie&ve]", ControlGetHandle(dialog, 200)},
    {"[CLASS:Edit; TEXT:214 ARD 771]", ControlGetHandle(dialog, 114)},
  }
  for _, case in ipairs(same) do
    expect(ControlGetHandle(dialog, case[1]), case[2], case[1])
  end
  expect(ControlGetText(dialog, "[ID:200]"), "Retrie&ve", "a control's text by its id")

  local h, why = ControlGetHandle(dialog, "No Such Button")
  expect(h, nil, "a text no control has")
  expect(why, 'no such control "No Such Button"', "its reason")
  expect(select(2, ControlClick(dialog, "[CLASS:Button; INSTANCE:99]")), "no such control [CLASS:Button; INSTANCE:99]",
         "an instance beyond the last")
  for _, bad in ipairs({"[NAME:Cancel]", "[ID:x]", "[CLASS:Button; INSTANCE:0]", "[ID:2", "[]"}) do
    local ok, err = pcall(ControlGetHandle, dialog, bad)
    expect(ok, false, "a bad descriptor is misuse: " .. bad)
    expect(err:find('control descriptor "' .. bad, 1, true) ~= nil, true, "the error names it: " .. err)
  end

  -- Show, hide, enable and disable act as the program itself would.
  local list = "Search &List..."
  expect(ControlHide(dialog, list), true, "ControlHide")
  expect(ControlCommand(dialog, 1003, "IsVisible"), false, "hidden")
  expect(ControlShow(dialog, list), true, "ControlShow")
  expect(ControlCommand(dialog, 1003, "IsVisible"), true, "shown again")
  expect(ControlDisable(dialog, 1003), true, "ControlDisable")
  expect(ControlCommand(dialog, 1003, "IsEnabled"), false, "disabled")
  expect(ControlEnable(dialog, 1003), true, "ControlEnable")
  expect(ControlCommand(dialog, 1003, "IsEnabled"), true, "enabled again")

  -- Places: the control's in the window's client area, the window's on the screen.
  local info = WinInfo(dialog)
  local classes = WinGetClassList(dialog)
  expect(#classes, #info, "a class for every control")
  local entry
  for i, c in ipairs(info) do
    expect(classes[i], c.class, "the class list in the info's order")
    if c.id == 200 then entry = c end
  end
  expect(entry.classnn:match("^BUTTON%d+$") ~= nil, true, "a class and instance")
  expect(entry.enabled, false, "Retrieve is disabled until a search")
  expect(ControlGetHandle(dialog, "[CLASSNN:" .. entry.classnn .. "]"), entry.handle, "the info's CLASSNN names it")
  local pos = ControlGetPos(dialog, 200)
  expect(pos.x .. "," .. pos.y .. " " .. pos.width .. "x" .. pos.height,
         entry.x .. "," .. entry.y .. " " .. entry.width .. "x" .. entry.height, "ControlGetPos and WinInfo agree")
  local before = WinGetPos(dialog)
  expect(WinMove(dialog, 10, 20), true, "WinMove")
  local after = WinGetPos(dialog)
  expect(after.x .. "," .. after.y .. " " .. after.width .. "x" .. after.height,
         "10,20 " .. before.width .. "x" .. before.height, "moved, its size kept")
  expect(ControlGetPos(dialog, 200).x, pos.x, "a control's place moves with its window")

  -- Lists and combo boxes read as tables.
  local apps = ControlCommand(dialog, "[CLASS:ComboBox; INSTANCE:1]", "GetList")
  expect(type(apps), "table", "a combo box's entries")
  expect(ControlCommand(dialog, 125, "GetCurrentSelection"), "Microsoft Word 6.0", "the chosen one")

  -- Windows by title, listed and by handle.
  expect(WinGetHandle(research), dialog, "WinGetHandle")
  expect(select(2, WinGetHandle("A window nobody opens")), "no such window", "WinGetHandle of nothing")
  local listed = WinList(research)
  expect(#listed, 1, "one research dialog")
  expect(listed[1].handle .. " " .. listed[1].class, dialog .. " #32770", "its handle and class")
  local titles = {}
  for _, w in ipairs(WinList()) do titles[#titles + 1] = w.title end
  expect(table.concat(titles, "|"), research .. "|Microsoft Word - Document1", "every window, from the top")

  ControlClick(dialog, "Cancel")
end)
expect(QUIRADIALOG(MacroWindow(), "214 ARD 771", "ACME-1", "Microsoft Word", "6.0", 0, 0, 0), 0, "cancelled")

-- The state of a window: minimised, restored, hidden and shown by handle.
local word = MacroWindow()
expect(WinSetState(word, "minimize"), true, "WinSetState minimize")
expect(WinGetState(word).minimized, true, "minimised")
WinSetState(word, "restore")
expect(WinGetState(word).minimized, false, "restored")
WinSetState(word, "maximize")
expect(WinGetState(word).maximized, true, "maximised")
WinSetState(word, "hide")
expect(WinExists("Microsoft Word"), false, "a hidden window is not found by its title")
WinSetState(word, "show")
expect(WinExists("Microsoft Word"), true, "shown again by its handle")
WinSetState(word, "disable")
expect(WinGetState(word).enabled, false, "disabled")
WinSetState(word, "enable")
expect(select(2, pcall(WinSetState, word, "flash")):find("hide, show, minimize") ~= nil, true, "an unknown state")
Print("control_descriptors: ok")
