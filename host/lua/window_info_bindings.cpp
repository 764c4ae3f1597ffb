// WinInfo(window): what a window-info tool shows of a window, for a person
// writing a script against a dialog: each control with its id, its class
// and instance (as "[CLASSNN:Button3]" names it), its text, its state and
// its place. It prints the listing and answers it as a table.
#include "host/lua/control_query.h"
#include "host/lua/lua_binding.h"
#include "host/lua/lua_host.h"
#include "host/lua/user_support.h"

#include "platform/user/user.h"
#include "platform/user/user_system.h"

#include <cstdio>
#include <vector>

namespace host {

namespace {

// One control as read at the time of the call. The printed listing and the Lua table are both made
// from these records, so the two agree even if the dialog changes afterwards.
struct ControlInfo {
    HWND handle = 0;
    int id = 0;
    std::string className;
    std::string classNN;
    std::string text;
    bool visible = false;
    bool enabled = false;
    bool focused = false;
    RECT place{};  // in the window's client area
};

// Turns carriage returns and line feeds into the visible marks \r and \n, so a text of several
// lines still takes one line of the listing. Quotation marks and backslashes pass through
// unchanged: the result is for reading, not for parsing back.
std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (char c : text)
        out += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
    return out + "\"";
}

// Names a state when it differs from the usual one: a visible, enabled control without the focus
// gets no state words at all.
std::string line(const ControlInfo& c)
{
    // snprintf cuts the head at 95 characters, so a long class name shortens the line instead of
    // overrunning the buffer. The text, which can be long, is appended as a std::string for the
    // same reason.
    char head[96];
    std::snprintf(head, sizeof head, "  id %-5d %-16s", c.id, c.classNN.c_str());
    std::string out = head + quoted(c.text);
    out += c.visible ? "" : " hidden";
    out += c.enabled ? "" : " disabled";
    out += c.focused ? " focused" : "";
    char place[64];
    // Right and bottom lie just outside the rectangle, so plain differences give the size: left 10
    // and right 90 print as a width of 80.
    std::snprintf(place, sizeof place, " at %d,%d size %dx%d", static_cast<int>(c.place.left),
                  static_cast<int>(c.place.top), static_cast<int>(c.place.right - c.place.left),
                  static_cast<int>(c.place.bottom - c.place.top));
    return out + place + "\n";
}

// Gathers the controls first, then prints, then builds the table. A window that is not found ends
// the call before anything is printed.
int luaWinInfo(lua_State* L)
{
    HWND window = findArg(L, windowArg(L, 1, "WinInfo"));
    if (!window)
        return pushFailure(L, kNoSuchWindow);
    platform::Machine& m = LuaHost::of(L).machine();
    const auto& windows = platform::user::UserSystem::of(m).windows();
    std::vector<ControlInfo> controls;
    for (HWND h : controlsOf(m, window)) {
        const auto* w = windows.find(h);
        // A handle without an entry in the window table is left out of both the listing and the
        // result.
        if (!w)
            continue;
        ControlInfo c;
        c.handle = h;
        c.id = w->id;
        c.className = w->cls ? w->cls->name : std::string();
        c.classNN = classAndInstance(m, window, h);
        c.text = w->text;
        c.visible = IsWindowVisible(h);
        c.enabled = IsWindowEnabled(h);
        c.focused = GetFocus() == h;
        c.place = placeInClientArea(window, h);
        controls.push_back(std::move(c));
    }
    // The window's own entry may be missing too; class and text are then shown as empty.
    const auto* top = windows.find(window);
    char head[64];
    std::snprintf(head, sizeof head, "window 0x%x [", static_cast<unsigned>(window));
    std::string listing = head + (top && top->cls ? top->cls->name : std::string()) + "] " +
                          quoted(top ? top->text : std::string()) + (IsWindowVisible(window) ? "" : " hidden") +
                          (IsWindowEnabled(window) ? "" : " disabled") +
                          (GetActiveWindow() == window ? " active" : "") + "\n";
    for (const auto& c : controls)
        listing += line(c);
    LuaHost::of(L).write(listing);

    lua_createtable(L, static_cast<int>(controls.size()), 0);
    // Lua lists start at 1, hence the increment before use. lua_rawseti pops the finished record,
    // which leaves the list on top of the stack for the next round and, at the end, as the return
    // value. A window without controls gives an empty list.
    int n = 0;
    for (const auto& c : controls) {
        lua_createtable(L, 0, 11);
        setIntegerField(L, "handle", c.handle);
        setIntegerField(L, "id", c.id);
        setStringField(L, "class", c.className);
        setStringField(L, "classnn", c.classNN);
        setStringField(L, "text", c.text);
        setBooleanField(L, "visible", c.visible);
        setBooleanField(L, "enabled", c.enabled);
        setBooleanField(L, "focused", c.focused);
        setIntegerField(L, "x", c.place.left);
        setIntegerField(L, "y", c.place.top);
        setIntegerField(L, "width", c.place.right - c.place.left);
        setIntegerField(L, "height", c.place.bottom - c.place.top);
        lua_rawseti(L, -2, ++n);
    }
    return 1;
}

}  // namespace

void installWindowInfoBindings(lua_State* L) { setGlobalBinding(L, "WinInfo", luaWinInfo); }

}  // namespace host
