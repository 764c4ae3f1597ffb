// MDI basics: the "MDICLIENT" window inside a frame, its child windows,
// and DefFrameProc / DefMDIChildProc.
//
// The client makes its children (WM_MDICREATE), activates one at a time
// (WM_MDIACTIVATE), answers WM_MDIGETACTIVE with the active child in the
// low word and 1 in the high word when that child is maximised, and
// maximises and restores children (WM_MDIMAXIMIZE, WM_MDIRESTORE, or the
// child's own system commands). While a child is maximised its system
// menu is the popup at position 0 of the frame's menu, so the frame's own
// menus move one place to the right. With a window menu the client lists
// its children there ("&1 title"), with ids from idFirstChild.
//
// Not written yet: tiling and arranging icons (WM_MDITILE and
// WM_MDIICONARRANGE cascade), the restore button beside the menu bar,
// Ctrl+F4 and Ctrl+F6 (TranslateMDISysAccel answers FALSE), scroll bars
// of the client.
#pragma once

#include "platform/user/user_types.h"

struct CLIENTCREATESTRUCT {
    HMENU hWindowMenu;
    UINT idFirstChild;
};

struct MDICREATESTRUCT {
    LPCSTR szClass;
    LPCSTR szTitle;
    HINSTANCE hOwner;
    int16_t x;
    int16_t y;
    int16_t cx;
    int16_t cy;
    LONG style;
    LPARAM lParam;
};

// The frame's default procedure: it keeps the client filling the frame and
// activates a child chosen from the window menu.
LRESULT DefFrameProc(HWND frame, HWND client, UINT message, WPARAM wParam, LPARAM lParam);
// A child's default procedure: it tells its client of activation, size
// and destruction, and takes Close as WM_MDIDESTROY.
LRESULT DefMDIChildProc(HWND child, UINT message, WPARAM wParam, LPARAM lParam);
BOOL TranslateMDISysAccel(HWND client, MSG* msg);

namespace platform::user {
class UserSystem;
LRESULT mdiClientWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void registerMdiClass(UserSystem& system);
}  // namespace platform::user
