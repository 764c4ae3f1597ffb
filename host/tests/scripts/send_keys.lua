-- A Word macro types through QUIRA-VK's keystroke sender: SENDKEYS plays its
-- key language into the system's input, so the keys reach Word's document
-- as if typed, and POSTVIRTUALKEYEVENT injects single key events.
-- expect stdout: send_keys: ok

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end

local SendKeys = Declare("QUIRA-VK.DLL", "SENDKEYS")
expect(WinGetState(MacroWindow()).active, true, "Word is active")

expect(SendKeys("Smith v. Jones~"), 0, "plain text and Enter")
expect(SendKeys("+(ab){TAB 2}{}}"), 0, "a held Shift, a repeat count and a brace")
expect(Doc.Text(), "Smith v. Jones\r\nAB\t\t}", "what reached the document")

expect(SendKeys("{TAB 0}"), 4, "a count of 0")
expect(SendKeys("{NOSUCHKEY}"), 2, "an unknown key name")
expect(SendKeys("{TAB"), 1, "a brace left open")
expect(SendKeys("(ab"), 3, "a group left open")
expect(Doc.Text(), "Smith v. Jones\r\nAB\t\t}", "nothing typed by a text in error")

local Post = Declare("QUIRA-VK.DLL", "POSTVIRTUALKEYEVENT")
Post(0x5A, 0)  -- Z down
Post(0x5A, 1)  -- and up
Sleep(100)
expect(Doc.Text(), "Smith v. Jones\r\nAB\t\t}z", "a posted key")

expect(Resources().hook, 0, "no hook left behind")
Print("send_keys: ok")
