/*
 * Keeps a machine's menus in a map from handle to item list. A popup item carries its submenu's
 * handle in its id, so nested menus are separate entries of the same map, and destroy and locate
 * follow them by recursion. Creating and destroying keep the machine's menu count in step with the
 * map.
 */
#include "platform/user/menus.h"

#include "platform/kernel/machine.h"
#include "platform/resources/style_constants.h"
#include "platform/user/winuser_constants.h"

namespace platform::user {

MenuTable::~MenuTable()
{
    // Menus still in the table leave the count here, one removal for each.
    for (size_t i = 0; i < menus_.size(); ++i)
        machine_.accounting().remove(Counted::Menu);
}

HMENU MenuTable::create(bool popup)
{
    HMENU h = machine_.handles().allocate();
    menus_[h] = Menu{h, popup, {}};
    machine_.accounting().add(Counted::Menu);
    return h;
}

bool MenuTable::destroy(HMENU h)
{
    auto it = menus_.find(h);
    if (it == menus_.end())
        return false;
    // The items are moved out and the entry erased before the submenus go, since the recursion
    // erases from the same map. A menu met a second time is no longer found, so the recursion ends
    // there with false.
    auto items = std::move(it->second.items);
    menus_.erase(it);
    machine_.handles().release(h);
    machine_.accounting().remove(Counted::Menu);
    for (auto& item : items)
        if (item.flags & MF_POPUP)
            destroy(static_cast<HMENU>(item.id));
    return true;
}

Menu* MenuTable::find(HMENU h)
{
    auto it = menus_.find(h);
    return it == menus_.end() ? nullptr : &it->second;
}

HMENU MenuTable::createSystemMenu()
{
    HMENU h = create(true);
    auto& items = menus_[h].items;
    items = {
        {MF_STRING, SC_RESTORE, "&Restore"},
        {MF_STRING, SC_MOVE, "&Move"},
        {MF_STRING, SC_SIZE, "&Size"},
        {MF_STRING, SC_MINIMIZE, "Mi&nimize"},
        {MF_STRING, SC_MAXIMIZE, "Ma&ximize"},
        {MF_SEPARATOR, 0, ""},
        {MF_STRING, SC_CLOSE, "&Close\tAlt+F4"},
        {MF_SEPARATOR, 0, ""},
        {MF_STRING, SC_TASKLIST, "S&witch To...\tCtrl+Esc"},
    };
    return h;
}

MenuItem* MenuTable::locate(HMENU h, UINT item, UINT flags, Menu** owner, size_t* index)
{
    Menu* m = find(h);
    if (!m)
        return nullptr;
    if (flags & MF_BYPOSITION) {
        if (item >= m->items.size())
            return nullptr;
        if (owner)
            *owner = m;
        if (index)
            *index = item;
        return &m->items[item];
    }
    // Popup items are passed over because their id is a handle, which could equal a command. This
    // menu's own commands win over those in its popups.
    for (size_t i = 0; i < m->items.size(); ++i) {
        MenuItem& it = m->items[i];
        if (!(it.flags & MF_POPUP) && !(it.flags & MF_SEPARATOR) && it.id == item) {
            if (owner)
                *owner = m;
            if (index)
                *index = i;
            return &it;
        }
    }
    for (auto& it : m->items)
        if (it.flags & MF_POPUP)
            if (MenuItem* found = locate(static_cast<HMENU>(it.id), item, flags, owner, index))
                return found;
    return nullptr;
}

}  // namespace platform::user
