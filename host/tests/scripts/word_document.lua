-- The macro runs inside the Word 6.0 stand-in: MacroWindow() is Word's
-- main window and Doc.* act on its active document; a user types into
-- Word while the macro waits.
-- expect stdout: word_document: ok

local function expect(got, want, what)
  if got ~= want then error(what .. ": expected " .. tostring(want) .. ", got " .. tostring(got), 2) end
end

local w = MacroWindow()
expect(WinGetClass(w), "OpusApp", "the macro window's class")
expect(WinGetTitle(w), "Microsoft Word - Document1", "its title")
expect(ModuleExists("WINWORD"), true, "the module WINWORD")
expect(WinGetState(w).active, true, "Word is active")

expect(Doc.Text(), "", "a new document")
expect(Doc.Insert("Smith v. Jones\n"), true, "Doc.Insert")
expect(Doc.Text(), "Smith v. Jones\r\n", "paragraphs end in CR LF")

expect(ClipPut("123 NVR 456\r\nscreen two"), true, "ClipPut")
expect(ClipGet(), "123 NVR 456\r\nscreen two", "ClipGet")
expect(Doc.Paste(), true, "Doc.Paste")
expect(Doc.Text(), "Smith v. Jones\r\n123 NVR 456\r\nscreen two", "the pasted text at the cursor")

-- A person types into Word while the macro waits.
User(function()
  WinWaitActive("Microsoft Word")
  Send("{ENTER}typed by hand")
end)
Sleep(1000)
expect(UserDone(), true, "the user is done")
expect(Doc.Text(), "Smith v. Jones\r\n123 NVR 456\r\nscreen two\r\ntyped by hand", "the typed text")

expect(Doc.Save("C:\\TEMP\\cite.doc"), true, "Doc.Save")
expect(WinGetTitle(w), "Microsoft Word - CITE.DOC", "a saved document takes its file's name")
expect(FileRead("C:\\TEMP\\CITE.DOC"), Doc.Text(), "the saved file")
local saved, why = Doc.Save("Q:\\NO\\DRIVE.DOC")
expect(saved, nil, "a save to a drive that is not there")
expect(why, "cannot write Q:\\NO\\DRIVE.DOC", "its message")

expect(Doc.New(), true, "Doc.New")
expect(WinGetTitle(w), "Microsoft Word - Document2", "the new document's title")
expect(Doc.Text(), "", "the new document is empty")
expect(MacroWindow(), w, "the same window holds the new document")

local ok, err = pcall(Doc.Insert, {})
expect(ok, false, "Doc.Insert of a table")
expect(err, "word_document.lua:46: Doc.Insert: argument 1 must be a string, got table", "its message")
Print("word_document: ok")
