/*
 * Implements the menu calls on the current UserSystem's menu table. A handle is looked up in the
 * table when a call uses it, so an unknown one ends in a failure value rather than a bad pointer.
 * Calls that take flags for an item find it through the table's locate, by position or by command
 * id. An item's id field holds either a command id or, with MF_POPUP, the handle of a popup, which
 * ties nested menus together.
 */
#include "platform/user/menu_api.h"

#include "platform/user/user_system.h"

#include <algorithm>
#include <cstring>

using platform::user::Menu;
using platform::user::MenuItem;
using platform::user::MenuTable;
using platform::user::UserSystem;

namespace {

MenuTable& menus() { return UserSystem::current().menus(); }

MenuItem makeItem(UINT flags, UINT id, LPCSTR text)
{
    MenuItem item;
    // Only the kind and state bits stay with the item.
    item.flags = flags & ~(MF_BYPOSITION | MF_APPEND | MF_DELETE | MF_CHANGE | MF_REMOVE);
    item.id = id;
    // For these kinds the last argument is not read as a string, and a null text leaves the item's
    // text empty.
    if (!(flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)) && text)
        item.text = text;
    return item;
}

constexpr UINT kStateBits = MF_GRAYED | MF_DISABLED;

}  // namespace

HMENU CreateMenu() { return menus().create(false); }
HMENU CreatePopupMenu() { return menus().create(true); }
BOOL DestroyMenu(HMENU menu) { return menus().destroy(menu) ? TRUE : FALSE; }

BOOL AppendMenu(HMENU menu, UINT flags, UINT id, LPCSTR text)
{
    Menu* m = menus().find(menu);
    if (!m)
        return FALSE;
    m->items.push_back(makeItem(flags, id, text));
    return TRUE;
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT id, LPCSTR text)
{
    Menu* m = menus().find(menu);
    if (!m)
        return FALSE;
    if (flags & MF_BYPOSITION) {
        // A position past the end (-1 among them) appends.
        size_t at = std::min<size_t>(position, m->items.size());
        m->items.insert(m->items.begin() + static_cast<ptrdiff_t>(at), makeItem(flags, id, text));
        return TRUE;
    }
    Menu* owner = nullptr;
    size_t index = 0;
    // By command id the new item goes before the one found, in the menu that locate names as its
    // owner.
    if (!menus().locate(menu, position, flags, &owner, &index))
        return FALSE;
    owner->items.insert(owner->items.begin() + static_cast<ptrdiff_t>(index), makeItem(flags, id, text));
    return TRUE;
}

// The whole item is replaced, so a check or grey state that is not passed again in flags is lost.
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT id, LPCSTR text)
{
    MenuItem* item = menus().locate(menu, position, flags);
    if (!item)
        return FALSE;
    *item = makeItem(flags, id, text);
    return TRUE;
}

namespace {
BOOL takeOut(HMENU menu, UINT position, UINT flags, bool destroyPopup)
{
    Menu* owner = nullptr;
    size_t index = 0;
    if (!menus().locate(menu, position, flags, &owner, &index))
        return FALSE;
    // Copied, because the erase ends the item's life while its flags and id are still needed.
    MenuItem item = owner->items[index];
    owner->items.erase(owner->items.begin() + static_cast<ptrdiff_t>(index));
    if (destroyPopup && (item.flags & MF_POPUP))
        menus().destroy(static_cast<HMENU>(item.id));
    return TRUE;
}
}  // namespace

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) { return takeOut(menu, position, flags, false); }
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) { return takeOut(menu, position, flags, true); }

// Passing neither MF_GRAYED nor MF_DISABLED enables the item. A result of 0 means it was enabled,
// so failure is to be told by -1.
int16_t EnableMenuItem(HMENU menu, UINT item, UINT flags)
{
    MenuItem* it = menus().locate(menu, item, flags);
    if (!it)
        return -1;
    auto old = static_cast<int16_t>(it->flags & kStateBits);
    it->flags = (it->flags & ~kStateBits) | (flags & kStateBits);
    return old;
}

int16_t CheckMenuItem(HMENU menu, UINT item, UINT flags)
{
    MenuItem* it = menus().locate(menu, item, flags);
    if (!it)
        return -1;
    auto old = static_cast<int16_t>(it->flags & MF_CHECKED);
    it->flags = (it->flags & ~MF_CHECKED) | (flags & MF_CHECKED);
    return old;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags)
{
    MenuItem* it = menus().locate(menu, item, flags);
    if (!it)
        return static_cast<UINT>(-1);
    if (it->flags & MF_POPUP) {
        Menu* sub = menus().find(static_cast<HMENU>(it->id));
        UINT count = sub ? static_cast<UINT>(sub->items.size()) : 0;
        // A popup with three items and no other flags gives 0x0310: the count 3 in the high byte,
        // MF_POPUP in the low one.
        return static_cast<UINT>((count << 8) | (it->flags & 0xFF) | MF_POPUP);
    }
    return it->flags;
}

int GetMenuItemCount(HMENU menu)
{
    Menu* m = menus().find(menu);
    return m ? static_cast<int>(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position)
{
    Menu* m = menus().find(menu);
    if (!m || position < 0 || static_cast<size_t>(position) >= m->items.size())
        return static_cast<UINT>(-1);
    const MenuItem& it = m->items[static_cast<size_t>(position)];
    if (it.flags & MF_POPUP)
        return static_cast<UINT>(-1);
    return it.id;
}

int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags)
{
    MenuItem* it = menus().locate(menu, item, flags);
    if (!it || !buffer || size <= 0)
        return 0;
    // One byte is kept for the terminator, which the result does not count: "&Open" with a size of
    // 4 gives "&Op" and 3.
    int n = static_cast<int>(std::min<size_t>(it->text.size(), static_cast<size_t>(size - 1)));
    std::memcpy(buffer, it->text.data(), static_cast<size_t>(n));
    buffer[n] = '\0';
    return n;
}

HMENU GetSubMenu(HMENU menu, int position)
{
    Menu* m = menus().find(menu);
    if (!m || position < 0 || static_cast<size_t>(position) >= m->items.size())
        return 0;
    const MenuItem& it = m->items[static_cast<size_t>(position)];
    return (it.flags & MF_POPUP) ? static_cast<HMENU>(it.id) : HMENU{0};
}

HMENU GetMenu(HWND hwnd)
{
    auto* w = UserSystem::current().windows().find(hwnd);
    // A child window is created with a control id in place of a menu, so it answers 0.
    return w && !(w->style & WS_CHILD) ? w->menu : HMENU{0};
}

// A menu of 0 takes the menu off. The menu replaced is not destroyed here and stays with the
// caller.
BOOL SetMenu(HWND hwnd, HMENU menu)
{
    auto* w = UserSystem::current().windows().find(hwnd);
    if (!w || (w->style & WS_CHILD) || (menu && !menus().find(menu)))
        return FALSE;
    w->menu = menu;
    return TRUE;
}

void DrawMenuBar(HWND) {}

HMENU GetSystemMenu(HWND hwnd, BOOL revert)
{
    auto* w = UserSystem::current().windows().find(hwnd);
    if (!w)
        return 0;
    // The next call with FALSE makes a fresh default copy.
    if (revert) {
        if (w->systemMenu)
            menus().destroy(w->systemMenu);
        w->systemMenu = 0;
        return 0;
    }
    // Also makes a new copy when the recorded menu has been destroyed in the meantime, so a stale
    // handle is not returned.
    if (!w->systemMenu || !menus().find(w->systemMenu))
        w->systemMenu = menus().createSystemMenu();
    return w->systemMenu;
}
