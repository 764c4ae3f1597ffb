// Bitmaps and icons from a module's resources. A resource script names
// the file of each BITMAP and ICON; the file is read from the machine's
// drive beside the module's own file (C:\QUIRA\QUIRA-VK.DLL with BITMAP
// "aboutu.bmp" reads C:\QUIRA\aboutu.bmp), where the module's installation
// puts it.
//
// LoadBitmap makes a bitmap of the drawing layer from the file (the
// caller deletes it with DeleteObject). LoadIcon answers one handle per
// module and icon, as Win16 does, for the icon resources the script names;
// the icon's pixels are not read (no icon file format yet), so it draws as
// nothing until they are.
#pragma once

#include "platform/user/user_types.h"

#include <optional>
#include <string>

// 0 when the module has no such bitmap, its file is missing or not a bitmap
// the drawing layer reads; instance 0 (the predefined bitmaps) gives 0.
HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name);

namespace platform::user {

// The icon of a module's resources (LoadIcon with an instance), 0 when the
// script names no such icon.
HICON moduleIcon(HINSTANCE instance, LPCSTR name);
// The bytes of a module's resource file, read from beside the module file.
std::optional<std::string> moduleResourceFile(HINSTANCE instance, const std::string& fileName);

}  // namespace platform::user
