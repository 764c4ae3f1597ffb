// The control family of the Lua host: a window's child controls, named by
// their ids, clicked, read, focused and typed into as a person would.
#include "host/lua/lua_binding.h"
#include "host/lua/lua_host.h"
#include "host/lua/user_support.h"

#include "platform/user/scripted_user.h"
#include "platform/user/user.h"

#include <vector>

namespace host {

namespace {

platform::Machine& machineOf(lua_State* L) { return LuaHost::of(L).machine(); }

// Arguments 1 and 2: the window and its control.
struct ControlTarget {
    HWND window = 0;
    HWND control = 0;
    int id = 0;
    std::string failure;  // set when either is missing
};

ControlTarget controlArgs(lua_State* L, const char* what)
{
    ControlTarget t;
    t.window = findArg(L, windowArg(L, 1, what));
    int64_t id = argInteger(L, 2, what);
    if (id < 0 || id > 0xFFFF)
        throw ScriptError(std::string(what) + ": " + std::to_string(id) + " is not a control id");
    t.id = static_cast<int>(id);
    if (!t.window) {
        t.failure = kNoSuchWindow;
        return t;
    }
    t.control = findControl(machineOf(L), t.window, t.id);
    if (!t.control)
        t.failure = "no such control " + std::to_string(t.id);
    return t;
}

std::string textOf(HWND h)
{
    int n = GetWindowTextLength(h);
    std::vector<char> buf(static_cast<size_t>(n) + 1, '\0');
    int got = GetWindowText(h, buf.data(), static_cast<int>(buf.size()));
    return std::string(buf.data(), static_cast<size_t>(got > 0 ? got : 0));
}

// The focus moves to the control the way a program's SetFocus moves it,
// with its window made active first, so keys reach it.
void focusControl(const ControlTarget& t)
{
    HWND top = t.window;
    if (GetActiveWindow() != top)
        SetActiveWindow(top);
    if (GetFocus() != t.control)
        SetFocus(t.control);
}

int luaControlClick(lua_State* L)
{
    ControlTarget t = controlArgs(L, "ControlClick");
    if (!t.failure.empty())
        return pushFailure(L, t.failure);
    platform::user::ScriptedUser user(machineOf(L));
    user.clickControl(t.window, t.id);
    lua_pushboolean(L, 1);
    return 1;
}

int luaControlGetText(lua_State* L)
{
    ControlTarget t = controlArgs(L, "ControlGetText");
    if (!t.failure.empty())
        return pushFailure(L, t.failure);
    std::string text = textOf(t.control);
    lua_pushlstring(L, text.data(), text.size());
    return 1;
}

int luaControlFocus(lua_State* L)
{
    ControlTarget t = controlArgs(L, "ControlFocus");
    if (!t.failure.empty())
        return pushFailure(L, t.failure);
    focusControl(t);
    lua_pushboolean(L, GetFocus() == t.control);
    return 1;
}

int luaControlGetFocus(lua_State* L)
{
    HWND window = findArg(L, windowArg(L, 1, "ControlGetFocus"));
    if (!window)
        return pushFailure(L, kNoSuchWindow);
    HWND focus = GetFocus();
    if (!focus || !IsChild(window, focus))
        return pushFailure(L, "no control of that window has the focus");
    lua_pushinteger(L, GetDlgCtrlID(focus));
    return 1;
}

int luaControlSend(lua_State* L)
{
    ControlTarget t = controlArgs(L, "ControlSend");
    std::string keys = argString(L, 3, "ControlSend");
    if (!t.failure.empty())
        return pushFailure(L, t.failure);
    platform::user::ScriptedUser user(machineOf(L));
    user.beginStep("send keys \"" + keys + "\" to control " + std::to_string(t.id));
    user.requireClickable(t.control);
    focusControl(t);
    user.send(keys);
    lua_pushboolean(L, 1);
    return 1;
}

int luaControlCommand(lua_State* L)
{
    ControlTarget t = controlArgs(L, "ControlCommand");
    std::string command = argString(L, 3, "ControlCommand");
    if (!t.failure.empty())
        return pushFailure(L, t.failure);
    if (command == "IsVisible") {
        lua_pushboolean(L, IsWindowVisible(t.control));
        return 1;
    }
    if (command == "IsEnabled") {
        lua_pushboolean(L, IsWindowEnabled(t.control));
        return 1;
    }
    throw ScriptError("ControlCommand: unknown command " + command);
}

}  // namespace

void installControlBindings(lua_State* L)
{
    const std::pair<const char*, BindingFn> fns[] = {
        {"ControlClick", luaControlClick},       {"ControlGetText", luaControlGetText},
        {"ControlFocus", luaControlFocus},       {"ControlGetFocus", luaControlGetFocus},
        {"ControlSend", luaControlSend},         {"ControlCommand", luaControlCommand},
    };
    for (auto& [name, fn] : fns)
        setGlobalBinding(L, name, fn);
}

}  // namespace host
