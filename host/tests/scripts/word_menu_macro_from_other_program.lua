-- The script runs in WordPerfect (run options: --in wordperfect60), and a
-- person starts a macro from Word's own Tools > Macro... dialog: the macro
-- runs in Word's task and acts on Word (its window, its document), not on
-- the program the script's main chunk runs in.
-- run options: --in wordperfect60
-- expect stdout: word menu macro from other program: ok

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end

expect(WinGetClass(MacroWindow()), "WordPerfect", "the script's program")
assert(FileWrite("C:\\WINWORD\\MACROS\\QPROBE.LUA",
                 'ProbeWindow = WinGetClass(MacroWindow())\nDoc.Insert("from the macro")\n'))
expect(Run("C:\\WINWORD\\WINWORD.EXE") >= 32, true, "Word starts")
local word = assert(WinWait("[CLASS:OpusApp]", nil, 10))
User(function()
  WinMenuSelectItem(word, "&Tools", "&Macro...")
  local dialog = assert(WinWait("[CLASS:#32770; TITLE:Macro]", nil, 10))
  ControlSetText(dialog, 101, "QPROBE")
  ControlClick(dialog, 1)
  assert(WinWaitClose(dialog, nil, 10))
end)
while not UserDone() or not ProbeWindow do Sleep(100) end

expect(ProbeWindow, "OpusApp", "the macro's window")
expect(Doc.Text(), "", "WordPerfect's document is untouched")
Print("word menu macro from other program: ok")
