// The input family of the Lua host: keys to the active window, clicks in a
// window, and answers to message boxes, as real input that passes the hooks.
#include "host/lua/lua_binding.h"
#include "host/lua/lua_host.h"
#include "host/lua/user_support.h"

#include "platform/user/dialogs/dialog_steps.h"
#include "platform/user/scripted_user.h"
#include "platform/user/user.h"

#include <algorithm>

namespace host {

namespace {

// Plays the part of a person at the machine: a ScriptedUser made for the call types keys, clicks
// at a point or answers a message box. Arguments are checked before any input is sent. A missing
// window or a box that does not appear in time gives nil and a reason, while misuse raises an
// error.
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
    // Read before the window is tested, so a coordinate of the wrong type raises an error even
    // when the window does not exist.
    int64_t x = argInteger(L, 2, "MouseClick"), y = argInteger(L, 3, "MouseClick");
    if (!window)
        return pushFailure(L, kNoSuchWindow);
    // The range of a signed 16-bit value: 32767 passes and 32768 throws.
    if (x < -32768 || x > 32767 || y < -32768 || y > 32767)
        throw ScriptError("MouseClick: a point must lie within -32768 to 32767");
    platform::user::ScriptedUser user(LuaHost::of(L).machine());
    user.click(window, static_cast<int>(x), static_cast<int>(y));
    lua_pushboolean(L, 1);
    return 1;
}

// The message box text control and the standard button ids.
constexpr WORD kMessageTextId = 0xFFFF;

int luaMsgBoxAnswer(lua_State* L)
{
    int button = 0;
    std::string name;
    // Tests the actual type, so the string "6" is looked up as a name and not taken as an id. In
    // the numeric case name stays empty, which later selects the matching answerMessageBox call.
    if (lua_type(L, 1) == LUA_TNUMBER) {
        int64_t id = argInteger(L, 1, "MsgBoxAnswer");
        if (id < IDOK || id > IDNO)
            throw ScriptError("MsgBoxAnswer: " + std::to_string(id) + " is not a message box button id (1 to 7)");
        button = static_cast<int>(id);
    } else {
        name = argString(L, 1, "MsgBoxAnswer");
        button = platform::user::messageBoxButtonId(name);
        // The id found here just validates the name; the name itself is what goes to
        // answerMessageBox.
        if (button < IDOK || button > IDNO)
            throw ScriptError("MsgBoxAnswer: \"" + name +
                              "\" is none of OK, Cancel, Yes, No, Abort, Retry, Ignore or a button id");
    }
    auto timeout = waitTimeoutArg(L, 2, "MsgBoxAnswer");

    // "The next message box": a dialog with the message box's text control.
    platform::user::WindowQuery box;
    box.className = "#32770";
    box.control = kMessageTextId;
    platform::Machine& m = LuaHost::of(L).machine();
    // One timeout covers both finding the box and answering it, so the time spent waiting is
    // measured.
    uint64_t started = m.clock().elapsed();
    if (!waitFor(
            m, "MsgBoxAnswer", [&] { return platform::user::findWindow(m, box) != 0; }, timeout))
        return pushFailure(L, "timeout: no message box after " + describeTimeout(timeout) + "\n" + openWindows(m));
    uint64_t waited = m.clock().elapsed() - started;
    uint32_t rest = platform::user::kDefaultWaitMs;
    // With a timeout of 5000 and 1200 spent, 3800 remain. The comparison keeps an overrun at 0
    // instead of wrapping round, and the cap makes the cast to 32 bits lossless.
    if (timeout)
        rest = static_cast<uint32_t>(std::min<uint64_t>(*timeout > waited ? *timeout - waited : 0, UINT32_MAX));

    platform::user::ScriptedUser user(m);
    platform::user::DialogSteps steps(user);
    platform::user::MessageBoxSeen seen =
        name.empty() ? steps.answerMessageBox(button, rest) : steps.answerMessageBox(name, rest);
    // What leaves the machine carries no secret.
    std::string caption = m.events().masked(seen.caption), text = m.events().masked(seen.text);
    // The caption is pushed as a string even when empty. A nil here would make the trampoline take
    // the two results for a failed step.
    lua_pushlstring(L, caption.data(), caption.size());
    lua_pushlstring(L, text.data(), text.size());
    return 2;
}

}  // namespace

void installInputBindings(lua_State* L)
{
    setGlobalBinding(L, "MsgBoxAnswer", luaMsgBoxAnswer);
    setGlobalBinding(L, "Send", luaSend);
    setGlobalBinding(L, "MouseClick", luaMouseClick);
}

}  // namespace host
