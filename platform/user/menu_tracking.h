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
// Not written yet: tracking with the mouse (SC_MOUSEMENU), TrackPopupMenu,
// WM_MENUCHAR, drawing the open menus.
#pragma once

#include "platform/user/user_types.h"

namespace platform::user {

// `key` is the character typed with Alt (0: Alt alone, which selects the
// menu bar's first item until a key follows).
void trackMenuByKeys(HWND window, char key);

}  // namespace platform::user
