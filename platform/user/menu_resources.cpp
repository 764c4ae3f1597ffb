/*
 * Turns a menu from a module's resource script into live menus by way of the menu functions, going
 * down into popups by recursion and giving up at the first item that fails.
 */
#include "platform/user/menu_resources.h"

#include "platform/kernel/resources_api.h"
#include "platform/resources/resource_script.h"
#include "platform/user/menu_api.h"

namespace {

bool appendItems(HMENU menu, const std::vector<MenuItem>& items)
{
    for (const MenuItem& item : items) {
        switch (item.kind) {
        case MenuItem::Kind::Separator:
            if (!AppendMenu(menu, MF_SEPARATOR, 0, nullptr))
                return false;
            break;
        case MenuItem::Kind::Command:
            if (!AppendMenu(menu, MF_STRING | item.options, item.id, item.text.c_str()))
                return false;
            break;
        case MenuItem::Kind::Popup: {
            HMENU popup = CreatePopupMenu();
            if (!popup || !appendItems(popup, item.items) ||
                !AppendMenu(menu, MF_POPUP | MF_STRING | item.options, popup, item.text.c_str())) {
                // The popup is not attached to menu yet, so destroying the caller's menu would not
                // reach it.
                DestroyMenu(popup);
                return false;
            }
            break;
        }
        }
    }
    return true;
}

}  // namespace

HMENU LoadMenu(HINSTANCE instance, LPCSTR name)
{
    const ResourceScript* script = platform::resourceScriptOf(instance);
    if (!script || !name)
        return 0;
    const ::Menu* resource = script->findMenu(ResourceId::fromApiName(name));
    if (!resource)
        return 0;
    HMENU menu = CreateMenu();
    if (!menu)
        return 0;
    if (!appendItems(menu, resource->items)) {
        // A half-built bar is not handed out; the caller gets a complete menu or 0.
        DestroyMenu(menu);
        return 0;
    }
    return menu;
}
