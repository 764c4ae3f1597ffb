// The menu family of the Lua host: WinMenuSelectItem(window, item, subitem
// [, ...]) chooses an item of a window's menu bar by its path of texts, as
// a person does with the keyboard (platform/user/dialogs/menu_steps.h).
// The texts are the items' own, "&" included ("&File", "Save &As..."); a
// text without "&" matches the item without its "&" too.
#include "host/lua/lua_binding.h"
#include "host/lua/lua_host.h"
#include "host/lua/user_support.h"

#include "platform/user/dialogs/menu_steps.h"

namespace host {

namespace {

int luaWinMenuSelectItem(lua_State* L)
{
    HWND window = findArg(L, windowArg(L, 1, "WinMenuSelectItem"));
    std::vector<std::string> path;
    for (int i = 2; i <= lua_gettop(L); ++i)
        path.push_back(argString(L, i, "WinMenuSelectItem"));
    if (path.empty())
        throw ScriptError("WinMenuSelectItem: name at least the menu bar's item");
    if (!window)
        return pushFailure(L, kNoSuchWindow);
    platform::user::ScriptedUser user(LuaHost::of(L).machine());
    platform::user::chooseMenuItem(user, window, path);
    lua_pushboolean(L, 1);
    return 1;
}

}  // namespace

void installMenuBindings(lua_State* L) { setGlobalBinding(L, "WinMenuSelectItem", luaWinMenuSelectItem); }

}  // namespace host
