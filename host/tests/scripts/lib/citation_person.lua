-- A person checking a citation with QUIRASEE from a word processor's menu,
-- shared by the scripts of the programs' menus: run first with
-- `-- run options: --prelude @HERE@/lib/citation_person.lua`.

-- The sample service's account, no offer to save the search, and a page
-- threshold above the case's screens.
IniWrite("QUIRA-VK.INI", "OPTIONS", "SaveSearchMode", "2")
IniWrite("QUIRA-VK.INI", "OPTIONS", "PageThreshhold", "25")
Quira.SetLogonId("QMV100A")

function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end

-- In the research dialog when it opens: the client typed, QUIRASEE
-- checked, Retrieve pressed. Answers the citation the dialog showed.
function retrieveWithQuirasee(client)
  local dialog = assert(WinWait("[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]", nil, 30))
  for _ = 1, 100 do
    if ControlCommand(dialog, 104, "IsVisible") then break end
    Sleep(50)
  end
  local request = ControlGetText(dialog, 114)
  ControlSetText(dialog, 112, client)
  ControlCommand(dialog, 104, "Check")
  ControlClick(dialog, 200)
  return request
end
