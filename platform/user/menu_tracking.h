// The keyboard's way through a window's menus (SC_KEYMENU): Alt with an
// item's mnemonic opens that popup of the menu bar (WM_INITMENU, then
// WM_INITMENUPOPUP with the popup and its position, so the program can
// enable, gray and relabel its items first); in the open popup a mnemonic
// or the arrows and Enter choose an item, which the window hears as
// WM_COMMAND (WM_SYSCOMMAND from the system menu, which Alt+Space opens);
// Esc closes one level. The loop runs WH_MSGFILTER with MSGF_MENU, tells
// WM_MENUSELECT as the choice moves, and keeps other messages flowing.
// Grayed and disabled items cannot be chosen; a mnemonic no item has
// beeps.
//
// The mouse's way (SC_MOUSEMENU): a press on the menu bar opens that item's
// popup; moving over the bar switches popups, over a popup moves the
// choice (an item with a popup of its own opens it); releasing on an item
// chooses it; a press outside every menu closes them all. The loop holds
// the mouse capture while it runs. The open menus are drawn by
// menu_display.h. Not written yet: WM_MENUCHAR.
#pragma once

#include "platform/user/user_types.h"

namespace platform::user {

// `key` is the character typed with Alt (0: Alt alone, which selects the
// menu bar's first item until a key follows).
void trackMenuByKeys(HWND window, char key);
// A press at `screen` on the menu bar, or on the system-menu box.
void trackMenuByMouse(HWND window, POINT screen, bool systemBox);

}  // namespace platform::user
