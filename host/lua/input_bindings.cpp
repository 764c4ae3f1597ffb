// The input family of the Lua host: keys to the active window and clicks
// in a window, as real input that passes the hooks.
#include "host/lua/lua_binding.h"
#include "host/lua/lua_host.h"
#include "host/lua/user_support.h"

#include "platform/user/scripted_user.h"

namespace host {

namespace {

int luaSend(lua_State* L)
{
    std::string keys = argString(L, 1, "Send");
    platform::user::ScriptedUser user(LuaHost::of(L).machine());
    user.send(keys);
    return 0;
}

int luaMouseClick(lua_State* L)
{
    HWND window = findArg(L, windowArg(L, 1, "MouseClick"));
    int64_t x = argInteger(L, 2, "MouseClick"), y = argInteger(L, 3, "MouseClick");
    if (!window)
        return pushFailure(L, kNoSuchWindow);
    if (x < -32768 || x > 32767 || y < -32768 || y > 32767)
        throw ScriptError("MouseClick: a point must lie within -32768 to 32767");
    platform::user::ScriptedUser user(LuaHost::of(L).machine());
    user.click(window, static_cast<int>(x), static_cast<int>(y));
    lua_pushboolean(L, 1);
    return 1;
}

}  // namespace

void installInputBindings(lua_State* L)
{
    setGlobalBinding(L, "Send", luaSend);
    setGlobalBinding(L, "MouseClick", luaMouseClick);
}

}  // namespace host
