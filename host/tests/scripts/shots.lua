-- --shots DIR keeps a picture of each dialog as it first shows, numbered in
-- the order they came: here the Save As dialog and its question.
-- run options: --shots @OUT@/shots
-- expect file: @OUT@/shots/001-Save_As.png
-- expect file: @OUT@/shots/002-Save_As.png
-- expect stderr: tessaline run: 2 dialog pictures in
-- expect stdout: shots: ok

FileWrite("C:\\TEMP\\SHOT.DOC", "there already")
User(function()
  local dialog = assert(WinWait("[CLASS:#32770; TITLE:Save As]"))
  ControlSetText(dialog, 1152, "C:\\TEMP\\SHOT.DOC")
  ControlClick(dialog, 1)
  MsgBoxAnswer("No")
  ControlClick(dialog, 2)
end)
assert(select(2, Doc.Save()) == "cancelled")
Print("shots: ok")
