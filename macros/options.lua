-- The Options item of Word's QUIRA-MERVA menu: the macro QOPTIONS. Opens
-- the core library's Options dialog; its fourteen argument words are not
-- read, so they go as empty texts and zeros.
local ok, QUIRACONFIGOPTIONS = pcall(Declare, "QUIRA-VK.DLL", "QUIRACONFIGOPTIONS")
if not ok then error("options: the core library QUIRA-VK cannot be used on this machine", 0) end
local result = QUIRACONFIGOPTIONS("", 0, 0, 0, "", "", "", 0, "")
local meaning = {[1] = "saved", [2] = "cancelled or already open", [-1] = "could not be shown"}
Print("options: " .. (meaning[result] or tostring(result)))
