-- Each item of Word's QUIRA-MERVA menu runs its installed macro: the
-- research functions open the research dialog at their page, Options the
-- Options dialog, About the about box. The person closes each one.
-- expect stdout: research: the research dialog was closed
-- expect stdout: options: cancelled or already open
-- expect stdout: word menu items: ok

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end

local word = MacroWindow()
local rows = {
  {item = "&Boolean Search...", dialog = "[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]", control = 904, close = 2},
  {item = "&Get...", dialog = "[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]", control = 114, close = 2},
  {item = "&Options...", dialog = "[CLASS:#32770; TITLE:Options]", close = 2},
  {item = "&About...", dialog = "[CLASS:#32770; TITLE:About QUIRA-MERVA Tessaline]", close = 1},
}
local seen = {}
User(function()
  for _, row in ipairs(rows) do
    WinMenuSelectItem(word, "QUIRA-&MERVA", row.item)
    local dialog = assert(WinWait(row.dialog, nil, 30))
    if row.control then
      for _ = 1, 100 do
        if ControlCommand(dialog, row.control, "IsVisible") then break end
        Sleep(50)
      end
      seen[#seen + 1] = row.item .. " " .. tostring(ControlCommand(dialog, row.control, "IsVisible"))
    else
      seen[#seen + 1] = row.item
    end
    ControlClick(dialog, row.close)
    assert(WinWaitClose(dialog, nil, 10))
  end
end)
while not UserDone() do Sleep(100) end
expect(table.concat(seen, ", "), "&Boolean Search... true, &Get... true, &Options..., &About...",
       "the dialogs and their pages")
expect(#Events("msgbox"), 0, "no macro stopped")
Print("word menu items: ok")
