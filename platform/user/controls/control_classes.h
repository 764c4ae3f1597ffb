// The standard control classes of the platform: "BUTTON", "STATIC", "EDIT",
// "LISTBOX", "COMBOBOX" and "SCROLLBAR", registered as platform classes
// (found from every module, without regard to case) when the window layer
// of a machine is made. One file per control holds its window procedure.
#pragma once

#include "platform/user/user_types.h"

#include <vector>

namespace platform::user {

class UserSystem;

void registerControlClasses(UserSystem& system);

LRESULT buttonWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT staticWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT editWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT listBoxWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT comboBoxWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT scrollBarWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The siblings of `control` in its group, in Z order: from the nearest
// sibling at or before it with WS_GROUP (or the first) up to the next one
// with WS_GROUP. Dialogs move with the arrow keys inside a group; an auto
// radio button unchecks the others of its group.
std::vector<HWND> groupOf(HWND control);

}  // namespace platform::user
