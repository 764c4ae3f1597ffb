// Menus: menu bars, popups and the system menu, as handle-numbered lists of
// items (text, command id or popup, state flags). Drawing and tracking
// are menu_display.h and menu_tracking.h.
#pragma once

#include "platform/user/user_types.h"

#include <map>
#include <string>
#include <vector>

namespace platform {
class Machine;
}

namespace platform::user {

struct MenuItem {
    UINT flags = 0;  // MF_* state and kind bits (MF_POPUP, MF_SEPARATOR, MF_GRAYED...)
    UINT id = 0;     // command id, or the popup's HMENU
    std::string text;
};

struct Menu {
    HMENU handle = 0;
    bool popup = false;
    std::vector<MenuItem> items;
};

class MenuTable {
public:
    explicit MenuTable(Machine& machine) : machine_(machine) {}
    ~MenuTable();

    HMENU create(bool popup);
    // Destroys the menu and its popups; false for an unknown handle.
    bool destroy(HMENU h);
    Menu* find(HMENU h);
    // The default Windows 3.1 system menu, new.
    HMENU createSystemMenu();
    // An item by command (searching popups too) or by position; the menu
    // that holds it comes back in `owner`.
    MenuItem* locate(HMENU h, UINT item, UINT flags, Menu** owner = nullptr, size_t* index = nullptr);

private:
    Machine& machine_;
    std::map<HMENU, Menu> menus_;
};

}  // namespace platform::user
