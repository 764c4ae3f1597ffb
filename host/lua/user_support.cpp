/*
 * Helps the Lua bindings find windows and wait for things. windowArg and waitTimeoutArg turn
 * script arguments into a window query and a number of milliseconds, and throw a ScriptError
 * naming the calling function when an argument is unusable. waitFor then suspends the current task
 * until a condition holds or the time runs out, and keeps that task's windows answering meanwhile.
 * Time is the machine's virtual clock throughout.
 */
#include "host/lua/user_support.h"

#include "host/lua/lua_binding.h"
#include "host/lua/lua_host.h"

#include "platform/user/user.h"
#include "platform/user/user_system.h"

#include <cmath>
#include <cstdio>

namespace host {

using platform::user::UserSystem;
using platform::user::WindowQuery;

WindowQuery windowArg(lua_State* L, int index, const char* what)
{
    // Tests the type itself because lua_isnumber would also accept a string such as "123", which
    // here is a title. Handles are 16 bits wide and 0 means no window, so 1 to 65535 pass.
    if (lua_type(L, index) == LUA_TNUMBER) {
        int64_t h = argInteger(L, index, what);
        if (h <= 0 || h > 0xFFFF)
            throw ScriptError(std::string(what) + ": " + std::to_string(h) + " is not a window handle");
        return WindowQuery::byHandle(static_cast<HWND>(h));
    }
    if (lua_type(L, index) != LUA_TSTRING)
        throw ScriptError(std::string(what) + ": argument " + std::to_string(index) +
                          " must be a title, a descriptor or a window handle, got " + luaL_typename(L, index));
    try {
        return WindowQuery::parse(lua_tostring(L, index), LuaHost::of(L).winTitleMatchMode == 2);
    } catch (const platform::user::WindowQueryError& e) {
        throw ScriptError(std::string(what) + ": " + e.what());
    }
}

HWND findArg(lua_State* L, const WindowQuery& query)
{
    return platform::user::findWindow(LuaHost::of(L).machine(), query);
}

// No value means wait for ever, and 0 means test once without waiting. So 1.5 gives 1500, -1 gives
// 0, infinity gives no value, and a missing argument takes the host's WinWaitTimeout setting.
std::optional<uint64_t> waitTimeoutArg(lua_State* L, int index, const char* what)
{
    auto given = optNumber(L, index, what);
    double seconds = given ? *given : LuaHost::of(L).winWaitTimeoutSeconds;
    // Has to come first: NaN fails every comparison below and would reach llround.
    if (std::isnan(seconds))
        throw ScriptError(std::string(what) + ": a time-out must be a number of seconds");
    if (std::isinf(seconds) && seconds > 0)
        return std::nullopt;
    if (seconds <= 0)
        return 0;
    // Beyond a year of virtual time no run can go; treat it as for ever.
    constexpr double kForeverSeconds = 365.0 * 24 * 3600;
    if (seconds > kForeverSeconds)
        return std::nullopt;
    return static_cast<uint64_t>(std::llround(seconds * 1000));
}

std::string describeTimeout(std::optional<uint64_t> ms)
{
    if (!ms)
        return "no time-out";
    char text[32];
    std::snprintf(text, sizeof text, "%g s", static_cast<double>(*ms) / 1000);
    return text;
}

namespace {

// Code running outside any task owns no windows and so never pumps messages.
bool ownsWindows(UserSystem& s, const platform::Task* self)
{
    if (!self)
        return false;
    for (HWND h : s.windows().all())
        if (const auto* w = s.windows().find(h); w && w->task == self->handle())
            return true;
    return false;
}

}  // namespace

bool waitFor(platform::Machine& machine, const std::string& what, const std::function<bool()>& ready,
             std::optional<uint64_t> timeoutMs)
{
    UserSystem& s = UserSystem::of(machine);
    platform::Task* self = platform::Task::current();
    std::optional<uint64_t> deadline;
    // A fixed end time, so waking early does not lengthen the wait. With a time-out of 0 it has
    // passed already, the loop is skipped and the answer is a single test of ready.
    if (timeoutMs)
        deadline = machine.clock().elapsed() + *timeoutMs;
    auto expired = [&] { return deadline && machine.clock().elapsed() >= *deadline; };
    bool pumping = ownsWindows(s, self);
    while (!ready() && !expired()) {
        if (!pumping) {
            machine.scheduler().wait(platform::TaskState::Event, what, ready, deadline);
            continue;
        }
        MSG msg;
        if (PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD)) {
            if (msg.message == WM_QUIT) {
                // The program's own loop must still see it and end.
                PostQuitMessage(static_cast<int>(msg.wParam));
                // Without this the next PeekMessage would fetch the reposted WM_QUIT again, and
                // the loop would spin without ever waiting. The rest of the wait goes on without
                // pumping.
                pumping = false;
                continue;
            }
            TranslateMessage(&msg);
            DispatchMessage(&msg);
            continue;
        }
        // Taken only after PeekMessage has come back empty, then passed to hasMessage in the
        // wake-up test.
        uint64_t stuck = s.inputSignature();
        machine.scheduler().wait(
            platform::TaskState::Message, what, [&] { return ready() || s.hasMessage(*self, 0, 0, 0, stuck); },
            deadline);
    }
    // Tested once more, so a condition that comes true right at the deadline still counts as
    // success.
    return ready();
}

std::string openWindows(platform::Machine& machine)
{
    std::string list = UserSystem::of(machine).describeWindows();
    while (!list.empty() && list.back() == '\n')
        list.pop_back();
    return list;
}

// Looks through all direct children before going deeper, so when an id occurs twice the parent's
// own control wins over a nested one. Returns 0 when no level has it.
HWND findControl(platform::Machine& machine, HWND parent, int id)
{
    auto& windows = UserSystem::of(machine).windows();
    for (HWND c : windows.childrenOf(parent)) {
        const auto* w = windows.find(c);
        if (w && w->id == id)
            return c;
    }
    for (HWND c : windows.childrenOf(parent))
        if (HWND deeper = findControl(machine, c, id))
            return deeper;
    return 0;
}

}  // namespace host
