-- The About item of Word's QUIRA-MERVA menu: the macro QABOUT, the core
-- library's about box.
local ok, DQUIRAABOUT = pcall(Declare, "QUIRA-VK.DLL", "DQUIRAABOUT")
if not ok then error("about: the core library QUIRA-VK cannot be used on this machine", 0) end
DQUIRAABOUT()
