// Menus from a module's resource script (LoadMenu), built with the menu
// functions: popups with their items, separators and the item options of
// the script (GRAYED, INACTIVE, CHECKED, MENUBARBREAK, MENUBREAK, HELP).
#pragma once

#include "platform/user/user_types.h"

// A new menu bar, or 0 when the module has no such menu.
HMENU LoadMenu(HINSTANCE instance, LPCSTR name);
