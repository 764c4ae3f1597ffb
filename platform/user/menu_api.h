// Win16 menu functions on the machine's menu table, and the system menu.
//
// GetSystemMenu(window, FALSE) gives the window its own copy of the default
// Windows 3.1 system menu (Restore, Move, Size, Minimize, Maximize, a
// separator, Close, a separator, Switch To...) on first use; TRUE drops the
// copy and returns 0. Menus attached to a window go with it.
#pragma once

#include "platform/resources/style_constants.h"
#include "platform/user/user_types.h"

HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
// `id` is the command id, or the popup's HMENU with MF_POPUP.
BOOL AppendMenu(HMENU menu, UINT flags, UINT id, LPCSTR text);
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT id, LPCSTR text);
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT id, LPCSTR text);
// RemoveMenu keeps a removed popup alive; DeleteMenu destroys it.
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
// The previous state (MF_ENABLED/MF_GRAYED/MF_DISABLED), -1 when no such item.
int16_t EnableMenuItem(HMENU menu, UINT item, UINT flags);
// The previous check state, -1 when no such item.
int16_t CheckMenuItem(HMENU menu, UINT item, UINT flags);
// The item's flags; for a popup the item count in the high byte; -1 when
// there is no such item.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
int GetMenuItemCount(HMENU menu);  // -1 for an unknown menu
// -1 for a popup or an unknown position; 0 for a separator.
UINT GetMenuItemID(HMENU menu, int position);
int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags);
HMENU GetSubMenu(HMENU menu, int position);
HMENU GetMenu(HWND hwnd);
BOOL SetMenu(HWND hwnd, HMENU menu);
void DrawMenuBar(HWND hwnd);
HMENU GetSystemMenu(HWND hwnd, BOOL revert);

constexpr UINT TPM_LEFTBUTTON = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_CENTERALIGN = 0x0004;
constexpr UINT TPM_RIGHTALIGN = 0x0008;
// A floating popup at (x, y) on the screen, tracked by the mouse and the
// keyboard until an item is chosen (posted to `owner` as WM_COMMAND) or the
// menu is dismissed; returns once it closed. FALSE for a bad menu or owner.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* keepOpen);
