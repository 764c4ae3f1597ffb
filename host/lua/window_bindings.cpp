// The window family of the Lua host: waiting for windows, looking at them,
// activating and closing them, and pictures of them. Every function works
// from the macro (a wait there keeps the program's windows answering) and
// from a user.
#include "host/lua/control_query.h"
#include "host/lua/lua_binding.h"
#include "host/lua/lua_host.h"
#include "host/lua/output_folder.h"
#include "host/lua/user_support.h"

#include "platform/gdi/png_io.h"
#include "platform/gdi/surface.h"
#include "platform/user/masked_pictures.h"
#include "platform/user/paint_api.h"
#include "platform/user/screen_image.h"
#include "platform/user/user.h"
#include "platform/user/user_system.h"

#include <optional>
#include <vector>

namespace host {

namespace {

using platform::user::WindowQuery;

platform::Machine& machineOf(lua_State* L) { return LuaHost::of(L).machine(); }

// The query, with the optional text argument that a visible control must contain.
WindowQuery queryWithText(lua_State* L, int index, const char* what)
{
    // The text is read from the argument right after the window, which is why the waits take their
    // time-out from argument 3.
    WindowQuery q = windowArg(L, index, what);
    if (auto text = optString(L, index + 1, what))
        q.text = *text;
    return q;
}

// The message lists the windows open at that moment, so a failed wait shows what was there
// instead.
int timeoutFailure(lua_State* L, const std::string& what, const WindowQuery& q, std::optional<uint64_t> ms)
{
    return pushFailure(L, "timeout: " + what + " " + q.describe() + " after " + describeTimeout(ms) + "\n" +
                              openWindows(machineOf(L)));
}

// Shared by WinWait and WinWaitActive, which differ only in whether the window must also be
// active; name is used for argument errors and for the wait's description.
int luaWinWaitFor(lua_State* L, const char* name, bool active)
{
    WindowQuery q = queryWithText(L, 1, name);
    // A descriptor may itself ask for an active window, and plain WinWait must not switch that
    // off.
    q.active = q.active || active;
    auto timeout = waitTimeoutArg(L, 3, name);
    // The condition runs wherever the scheduler asks it, so it touches no Lua state.
    platform::Machine& m = machineOf(L);
    // Set by the condition itself, so after a successful wait it holds the very window that ended
    // it. A second search could miss a window that has closed since.
    HWND found = 0;
    bool ok = waitFor(
        m, std::string(name) + " " + q.describe(), [&] { return (found = platform::user::findWindow(m, q)) != 0; },
        timeout);
    if (!ok)
        return timeoutFailure(L, active ? "no active window" : "no window", q, timeout);
    lua_pushinteger(L, found);
    return 1;
}

int luaWinWait(lua_State* L) { return luaWinWaitFor(L, "WinWait", false); }
int luaWinWaitActive(lua_State* L) { return luaWinWaitFor(L, "WinWaitActive", true); }

// Waits until nothing matches the query. A window that was never there counts as closed, and a
// second window that also matches keeps the wait going.
int luaWinWaitClose(lua_State* L)
{
    WindowQuery q = queryWithText(L, 1, "WinWaitClose");
    auto timeout = waitTimeoutArg(L, 3, "WinWaitClose");
    platform::Machine& m = machineOf(L);
    bool ok = waitFor(
        m, "WinWaitClose " + q.describe(), [&] { return platform::user::findWindow(m, q) == 0; }, timeout);
    if (!ok)
        return timeoutFailure(L, "still open:", q, timeout);
    lua_pushboolean(L, 1);
    return 1;
}

// A missing window is a plain false here, not a failed step.
int luaWinExists(lua_State* L)
{
    WindowQuery q = queryWithText(L, 1, "WinExists");
    lua_pushboolean(L, findArg(L, q) != 0);
    return 1;
}

// The window of argument 1 now, or 0 (the caller answers "no such window").
HWND windowNow(lua_State* L, const char* what) { return findArg(L, windowArg(L, 1, what)); }

int luaWinActivate(lua_State* L)
{
    HWND h = windowNow(L, "WinActivate");
    if (!h)
        return pushFailure(L, kNoSuchWindow);
    SetActiveWindow(h);
    lua_pushinteger(L, h);
    return 1;
}

int luaWinClose(lua_State* L)
{
    HWND h = windowNow(L, "WinClose");
    if (!h)
        return pushFailure(L, kNoSuchWindow);
    // As the Close command of its system menu: the program decides.
    PostMessage(h, WM_CLOSE, 0, 0);
    // True means that the message was posted, not that the window is gone; a script that needs it
    // gone follows with WinWaitClose.
    lua_pushboolean(L, 1);
    return 1;
}

std::string windowText(HWND h)
{
    int n = GetWindowTextLength(h);
    // One byte more than the length for the terminator, so even an empty text has a buffer to
    // write to.
    std::vector<char> buf(static_cast<size_t>(n) + 1, '\0');
    int got = GetWindowText(h, buf.data(), static_cast<int>(buf.size()));
    // The length is the number of characters actually copied, which may be less than the size
    // asked for beforehand; zero or less gives an empty text.
    return std::string(buf.data(), static_cast<size_t>(got > 0 ? got : 0));
}

int luaWinGetTitle(lua_State* L)
{
    HWND h = windowNow(L, "WinGetTitle");
    if (!h)
        return pushFailure(L, kNoSuchWindow);
    std::string t = windowText(h);
    lua_pushlstring(L, t.data(), t.size());
    return 1;
}

int luaWinGetClass(lua_State* L)
{
    HWND h = windowNow(L, "WinGetClass");
    if (!h)
        return pushFailure(L, kNoSuchWindow);
    // Zero-filled, so the text is empty if the call writes nothing.
    char cls[256] = {};
    GetClassName(h, cls, sizeof cls);
    lua_pushstring(L, cls);
    return 1;
}

// Appends the texts of the visible controls below parent, one per line and depth first, each
// control before its own children. The parent's own text is not included.
void collectControlTexts(HWND parent, std::string& out)
{
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        // Skipping a hidden control leaves out everything inside it as well.
        if (!IsWindowVisible(c))
            continue;
        std::string t = windowText(c);
        // The separator goes in front of each text but the first, and empty texts add no line:
        // "A", "" and "B" give "A\nB".
        if (!t.empty())
            out += (out.empty() ? "" : "\n") + t;
        collectControlTexts(c, out);
    }
}

int luaWinGetText(lua_State* L)
{
    HWND h = windowNow(L, "WinGetText");
    if (!h)
        return pushFailure(L, kNoSuchWindow);
    std::string text;
    collectControlTexts(h, text);
    lua_pushlstring(L, text.data(), text.size());
    return 1;
}

// Answers a table even without a window: exists is false and so are the other fields, so a script
// can test any of them without checking for nil first.
int luaWinGetState(lua_State* L)
{
    HWND h = windowNow(L, "WinGetState");
    lua_createtable(L, 0, 6);
    setBooleanField(L, "exists", h != 0);
    setBooleanField(L, "visible", h && IsWindowVisible(h));
    setBooleanField(L, "enabled", h && IsWindowEnabled(h));
    // Without the test of h, a missing window would count as active whenever no window is active,
    // since both handles would be 0.
    setBooleanField(L, "active", h && GetActiveWindow() == h);
    setBooleanField(L, "minimized", h && IsIconic(h));
    setBooleanField(L, "maximized", h && IsZoomed(h));
    return 1;
}

int luaWinGetHandle(lua_State* L)
{
    // Takes the optional text argument too, unlike the functions that go through windowNow.
    HWND h = findArg(L, queryWithText(L, 1, "WinGetHandle"));
    if (!h)
        return pushFailure(L, kNoSuchWindow);
    lua_pushinteger(L, h);
    return 1;
}

// Every matching top-level window (all of them without an argument), from
// the top: {title, handle, class}.
int luaWinList(lua_State* L)
{
    // Stays empty without an argument, which is different from a query that matches everything: it
    // selects by visibility below.
    std::optional<WindowQuery> q;
    if (!lua_isnoneornil(L, 1))
        q = queryWithText(L, 1, "WinList");
    platform::Machine& m = machineOf(L);
    auto& windows = platform::user::UserSystem::of(m).windows();
    lua_newtable(L);
    int n = 0;
    for (HWND h : windows.topLevel()) {
        const auto* w = windows.find(h);
        // With a query, matching alone decides; without one, only visible windows are listed.
        if (!w || (q ? !platform::user::matches(m, h, *q) : !windows.isVisible(h)))
            continue;
        lua_createtable(L, 0, 3);
        setStringField(L, "title", w->text);
        setIntegerField(L, "handle", h);
        setStringField(L, "class", w->cls ? w->cls->name : std::string());
        // The index grows only for windows that are kept, so the list has no gaps and its length
        // can be relied on.
        lua_rawseti(L, -2, ++n);
    }
    return 1;
}

int luaWinGetClassList(lua_State* L)
{
    HWND h = windowNow(L, "WinGetClassList");
    if (!h)
        return pushFailure(L, kNoSuchWindow);
    lua_newtable(L);
    int n = 0;
    // One entry for each control, so a class used by three controls appears three times.
    for (HWND c : controlsOf(machineOf(L), h)) {
        char cls[256] = {};
        GetClassName(c, cls, sizeof cls);
        lua_pushstring(L, cls);
        lua_rawseti(L, -2, ++n);
    }
    return 1;
}

int luaWinGetPos(lua_State* L)
{
    HWND h = windowNow(L, "WinGetPos");
    if (!h)
        return pushFailure(L, kNoSuchWindow);
    RECT r{};
    GetWindowRect(h, &r);
    return pushPlace(L, r);
}

// Moves a window and, when width or height is given, resizes it. Missing or out-of-range arguments
// raise an error even when the window does not exist, because they are read before that is
// answered.
int luaWinMove(lua_State* L)
{
    HWND h = windowNow(L, "WinMove");
    // Without a fallback the argument is required; with one it may be left out and the fallback is
    // used.
    auto coordinate = [&](int index, std::optional<int64_t> fallback) {
        auto v = fallback ? optInteger(L, index, "WinMove") : std::optional(argInteger(L, index, "WinMove"));
        int64_t value = v.value_or(fallback.value_or(0));
        // The range is that of a signed 16-bit coordinate. It is checked on the 64-bit value
        // before narrowing, so 40000 is refused instead of wrapping to a negative position.
        if (value < -32768 || value > 32767)
            throw ScriptError("WinMove: a position or size must lie within -32768 to 32767");
        return static_cast<int>(value);
    };
    // Stays all zero without a window, which keeps the size fallbacks below defined.
    RECT r{};
    if (h)
        GetWindowRect(h, &r);
    int x = coordinate(2, std::nullopt), y = coordinate(3, std::nullopt);
    // The size left out is the present one: edges at 100 and 400 keep a width of 300.
    int width = coordinate(4, r.right - r.left), height = coordinate(5, r.bottom - r.top);
    if (!h)
        return pushFailure(L, kNoSuchWindow);
    // Comes after the window check, so a negative size for a missing window is answered as "no
    // such window".
    if (width < 0 || height < 0)
        throw ScriptError("WinMove: a size is 0 or more");
    MoveWindow(h, x, y, width, height, TRUE);
    lua_pushboolean(L, 1);
    return 1;
}

int luaWinSetState(lua_State* L)
{
    HWND h = windowNow(L, "WinSetState");
    std::string state = argString(L, 2, "WinSetState");
    const std::pair<const char*, int> states[] = {{"hide", SW_HIDE},
                                                  {"show", SW_SHOW},
                                                  {"minimize", SW_MINIMIZE},
                                                  {"maximize", SW_SHOWMAXIMIZED},
                                                  {"restore", SW_RESTORE}};
    // Empty after the search for enable and disable, which do not go through ShowWindow, and for
    // unknown states, which are refused next. Names must match in lower case.
    std::optional<int> command;
    for (auto& [name, value] : states)
        if (state == name)
            command = value;
    if (!command && state != "disable" && state != "enable")
        throw ScriptError(
            "WinSetState: the state is hide, show, minimize, maximize, restore, disable or enable, not \"" + state +
            "\"");
    // Asked only after the state is known to be valid, so a misspelt state raises an error whether
    // or not the window exists.
    if (!h)
        return pushFailure(L, kNoSuchWindow);
    // Without a command only enable and disable are left, so one comparison is enough to tell them
    // apart.
    if (command)
        ShowWindow(h, *command);
    else
        EnableWindow(h, state == "enable");
    lua_pushboolean(L, 1);
    return 1;
}

int luaScreenshot(lua_State* L)
{
    WindowQuery q = windowArg(L, 1, "Screenshot");
    std::string path = argString(L, 2, "Screenshot");
    std::string error;
    // The path is settled before the window is looked up, so one that leads out of the output
    // folder is refused in either case and nothing is drawn for it.
    auto file = pathInOutputFolder(LuaHost::of(L).outputFolder, path, error);
    if (!file)
        return pushFailure(L, error);
    HWND h = findArg(L, q);
    if (!h)
        return pushFailure(L, kNoSuchWindow);
    // No picture is reported in the same way as no window.
    auto surface = platform::user::maskedPictureOfWindow(h);
    if (!surface)
        return pushFailure(L, kNoSuchWindow);
    // The message names the path as the script wrote it, not the resolved path on the host.
    if (!platform::gdi::writePng(*surface, file->string(), &error))
        return pushFailure(L, "cannot write " + path + ": " + error);
    lua_pushboolean(L, 1);
    return 1;
}

// The whole screen as a person sees it: windows, open menus and the cursor.
int luaDesktopScreenshot(lua_State* L)
{
    std::string path = argString(L, 1, "DesktopScreenshot");
    std::string error;
    auto file = pathInOutputFolder(LuaHost::of(L).outputFolder, path, error);
    if (!file)
        return pushFailure(L, error);
    platform::gdi::Surface screen(platform::user::kScreenWidth, platform::user::kScreenHeight);
    // The surface has the full size of the simulated screen and is filled here before it is
    // written out.
    platform::user::composeMaskedScreen(LuaHost::of(L).machine(), screen);
    if (!platform::gdi::writePng(screen, file->string(), &error))
        return pushFailure(L, "cannot write " + path + ": " + error);
    lua_pushboolean(L, 1);
    auto& user = platform::user::UserSystem::of(LuaHost::of(L).machine());
    // The cursor's name is the second result, so a script can check the cursor without examining
    // the picture.
    std::string cursor = user.cursorName(user.cursor());
    lua_pushlstring(L, cursor.data(), cursor.size());
    return 2;
}

}  // namespace

void installWindowBindings(lua_State* L)
{
    // Each name becomes a Lua global. One added here also needs its heading in host/API.md, since
    // the ApiReference test compares the two sets in both directions.
    const std::pair<const char*, BindingFn> fns[] = {
        {"WinWait", luaWinWait},           {"WinWaitActive", luaWinWaitActive},
        {"WinWaitClose", luaWinWaitClose}, {"WinExists", luaWinExists},
        {"WinActivate", luaWinActivate},   {"WinClose", luaWinClose},
        {"WinGetTitle", luaWinGetTitle},   {"WinGetText", luaWinGetText},
        {"WinGetClass", luaWinGetClass},   {"WinGetState", luaWinGetState},
        {"Screenshot", luaScreenshot},     {"WinGetHandle", luaWinGetHandle},
        {"WinList", luaWinList},           {"WinGetClassList", luaWinGetClassList},
        {"WinGetPos", luaWinGetPos},       {"WinMove", luaWinMove},
        {"WinSetState", luaWinSetState},   {"DesktopScreenshot", luaDesktopScreenshot},
    };
    for (auto& [name, fn] : fns)
        setGlobalBinding(L, name, fn);
}

}  // namespace host
