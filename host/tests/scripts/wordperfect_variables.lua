-- A macro written for WordPerfect reads the texts of QUIRA-VK's WordPerfect
-- variants from its macro variables "WPTmpVar1" to "WPTmpVar5", set through
-- SHWIN20.DLL between WPQUIRALOADDLL and WPQUIRAFREEDLL. (The macro runs in
-- Word here; it reads the variables as WordPerfect would, through the
-- shared library.)
-- expect stdout: wordperfect_variables: ok

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end
local function variable(name) return Call("SHWIN20.DLL", "WmacVariableText", name) end

IniWrite("BRIEFS.INI", "Folders", "Briefs", "C:\\BRIEFS")
expect(Call("QUIRA-VK.DLL", "WPDGETINITEXT", "Folders", "Briefs", "BRIEFS.INI"), "C:\\BRIEFS", "before the link: the value")
expect(variable("WPTmpVar1"), nil, "before the link: nothing stored")

expect(Call("QUIRA-VK.DLL", "WPQUIRALOADDLL"), 1, "the link")
expect(Call("QUIRA-VK.DLL", "WPDGETINITEXT", "Folders", "Briefs", "BRIEFS.INI"), "C:\\BRIEFS", "the value")
expect(variable("WPTmpVar1"), "Folders", "the section in WPTmpVar1")
expect(variable("WPTmpVar2"), "BRIEFS.INI", "the file in WPTmpVar2")
expect(Call("QUIRA-VK.DLL", "WPDLASTCHAR", "C:\\BRIEFS\\A.DOC", "\\"), 10, "the last backslash")
expect(variable("WPTmpVar1"), "C:\\BRIEFS\\A.DOC", "the text in WPTmpVar1")
expect(Call("QUIRA-VK.DLL", "WPQUIRAFREEDLL"), 1, "the link freed")
expect(Resources().global, 0, "no block left")
Print("wordperfect_variables: ok")
