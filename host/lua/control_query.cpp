/*
 * Turns a script's control argument into a ControlQuery, resolves that query to a window handle,
 * and reports a control's place and name. controlArg parses and validates, and findControl then
 * walks the window tree and returns the first handle that fits, or 0. Searching, instance counting
 * and naming all go through controlsOf, so its order decides what an instance number means.
 * Nothing is cached: each call reads the machine's window table again.
 */
#include "host/lua/control_query.h"

#include "host/lua/lua_binding.h"
#include "host/lua/user_support.h"

#include "platform/gdi/prefixed_text.h"
#include "platform/user/user.h"
#include "platform/user/user_system.h"
#include "platform/user/window_query.h"

namespace host {

namespace {

using platform::user::UserSystem;

std::string upper(const std::string& s) { return platform::user::upperAscii(s); }

// A control's text as a person reads it: "&Search" is "Search".
std::string withoutMnemonic(const std::string& text) { return platform::gdi::parsePrefixes(text).text; }

// Only the control's side is stripped of its mnemonic, so a control "&Search" matches both
// "&search" and "search".
bool sameText(const std::string& control, const std::string& wanted)
{
    return upper(control) == upper(wanted) || upper(withoutMnemonic(control)) == upper(wanted);
}

// "Button3" as a class and an instance.
std::optional<std::pair<std::string, int>> splitClassNN(const std::string& s)
{
    // For "Button3" the last non-digit is at 5, giving "Button" and 3. A string of digits alone,
    // an empty one, or one with no trailing digits is no class and instance.
    size_t digits = s.find_last_not_of("0123456789");
    if (digits == std::string::npos || digits + 1 == s.size())
        return std::nullopt;
    auto n = platform::user::descriptorNumber(s.substr(digits + 1));
    if (!n || *n < 1)
        return std::nullopt;
    return std::make_pair(s.substr(0, digits + 1), *n);
}

void collect(const platform::user::WindowTable& windows, HWND parent, std::vector<HWND>& out)
{
    for (HWND c : windows.childrenOf(parent)) {
        // A control goes in before its own descendants, and those before its next sibling.
        // Changing this order would renumber instances.
        out.push_back(c);
        collect(windows, c, out);
    }
}

std::string classOf(const platform::user::WindowTable& windows, HWND h)
{
    const auto* w = windows.find(h);
    return w && w->cls ? w->cls->name : std::string();
}

HWND nthOfClass(platform::Machine& machine, HWND window, const std::string& cls, int instance,
                const std::optional<std::string>& text)
{
    auto& windows = UserSystem::of(machine).windows();
    int seen = 0;
    for (HWND c : controlsOf(machine, window)) {
        const auto* w = windows.find(c);
        if (!w || upper(classOf(windows, c)) != upper(cls))
            continue;
        // Text is tested before counting, so the instance number counts only controls that match
        // both class and text.
        if (text && !sameText(w->text, *text))
            continue;
        if (++seen == instance)
            return c;
    }
    return 0;
}

}  // namespace

std::string ControlQuery::describe() const
{
    if (plain)
        return "\"" + *plain + "\"";
    // A lone id prints bare, as a script would pass it. With instance 2 it becomes "[ID:200;
    // INSTANCE:2]", and a CLASSNN of Button3 reads "[CLASS:Button; INSTANCE:3]".
    if (id && !text && !className && instance == 1)
        return std::to_string(*id);
    std::string out;
    auto add = [&](const std::string& s) { out += (out.empty() ? "" : "; ") + s; };
    if (id)
        add("ID:" + std::to_string(*id));
    if (text)
        add("TEXT:" + *text);
    if (className)
        add("CLASS:" + *className);
    if (instance != 1)
        add("INSTANCE:" + std::to_string(instance));
    return "[" + out + "]";
}

ControlQuery controlArg(lua_State* L, int index, const char* what)
{
    ControlQuery q;
    // lua_type rather than lua_isnumber, which also accepts numeric strings: the string "200" must
    // go on as text, not become an id.
    if (lua_type(L, index) == LUA_TNUMBER) {
        int64_t id = argInteger(L, index, what);
        // Checked while still 64 bits wide, so that the cast to int below cannot change the value.
        if (id < 0 || id > 0xFFFF)
            throw ScriptError(std::string(what) + ": " + std::to_string(id) + " is not a control id");
        q.id = static_cast<int>(id);
        return q;
    }
    if (lua_type(L, index) != LUA_TSTRING)
        throw ScriptError(std::string(what) + ": argument " + std::to_string(index) +
                          " must be a control id, a descriptor or a text, got " + luaL_typename(L, index));
    const std::string given = lua_tostring(L, index);
    auto bad = [&](const std::string& why) {
        return ScriptError(std::string(what) + ": control descriptor \"" + given + "\" " + why);
    };
    std::optional<std::vector<platform::user::DescriptorProperty>> properties;
    try {
        properties = platform::user::descriptorProperties(given, "control descriptor");
    } catch (const platform::user::WindowQueryError& e) {
        throw ScriptError(std::string(what) + ": " + e.what());
    }
    // No property list means the string is not in descriptor form, so it is kept whole as a plain
    // text.
    if (!properties) {
        q.plain = given;
        return q;
    }
    for (const auto& [key, value] : *properties) {
        if (key == "ID") {
            auto n = platform::user::descriptorNumber(value);
            if (!n || *n > 0xFFFF)
                throw bad("has an ID that is not a control id: \"" + value + "\"");
            q.id = *n;
        } else if (key == "TEXT") {
            q.text = value;
        } else if (key == "CLASS") {
            q.className = value;
        } else if (key == "INSTANCE") {
            auto n = platform::user::descriptorNumber(value);
            if (!n || *n < 1)
                throw bad("has an INSTANCE that is not a number from 1: \"" + value + "\"");
            q.instance = *n;
        } else if (key == "CLASSNN") {
            auto split = splitClassNN(value);
            if (!split)
                throw bad("has a CLASSNN without its instance number: \"" + value + "\"");
            // CLASSNN fills the same two fields as CLASS and INSTANCE, so whichever of them is
            // handled later wins.
            q.className = split->first;
            q.instance = split->second;
        } else {
            throw bad("has an unknown property \"" + key + "\" (ID, TEXT, CLASS, INSTANCE, CLASSNN)");
        }
    }
    // An INSTANCE alone is refused: with no other criterion, findControl would count every
    // control, and "[INSTANCE:2]" would pick simply the second one.
    if (!q.id && !q.text && !q.className)
        throw bad("names no ID, TEXT or CLASS");
    return q;
}

std::vector<HWND> controlsOf(platform::Machine& machine, HWND window)
{
    std::vector<HWND> out;
    collect(UserSystem::of(machine).windows(), window, out);
    return out;
}

HWND findControl(platform::Machine& machine, HWND window, const ControlQuery& q)
{
    auto& windows = UserSystem::of(machine).windows();
    if (q.plain) {
        // The whole tree is searched by text before the string is tried as class and instance, so
        // a control labelled "Edit2" wins over the second Edit. Controls without text are skipped,
        // or an empty query would match the first of them.
        for (HWND c : controlsOf(machine, window))
            if (const auto* w = windows.find(c); w && !w->text.empty() && sameText(w->text, *q.plain))
                return c;
        if (auto split = splitClassNN(*q.plain))
            return nthOfClass(machine, window, split->first, split->second, std::nullopt);
        return 0;
    }
    if (q.className)
        return nthOfClass(machine, window, *q.className, q.instance, q.text);
    // The id is an int, so this calls another overload and does not recurse.
    if (q.id && !q.text && q.instance == 1)
        return findControl(machine, window, *q.id);  // a window's own controls before its groups
    // Left for here are text queries, with or without an id, and an id with an instance above 1.
    int seen = 0;
    for (HWND c : controlsOf(machine, window)) {
        const auto* w = windows.find(c);
        if (!w || (q.id && w->id != *q.id) || (q.text && !sameText(w->text, *q.text)))
            continue;
        if (++seen == q.instance)
            return c;
    }
    return 0;
}

RECT placeInClientArea(HWND window, HWND control)
{
    RECT r{};
    GetWindowRect(control, &r);
    // Only the top left corner is converted from screen to client coordinates; the size is then
    // added back. With the client area at (100, 200), a control at (110, 220, 190, 245) becomes
    // (10, 20, 90, 45).
    POINT origin{r.left, r.top};
    ScreenToClient(window, &origin);
    return {origin.x, origin.y, static_cast<int16_t>(origin.x + (r.right - r.left)),
            static_cast<int16_t>(origin.y + (r.bottom - r.top))};
}

int pushPlace(lua_State* L, const RECT& place)
{
    lua_createtable(L, 0, 4);
    setIntegerField(L, "x", place.left);
    setIntegerField(L, "y", place.top);
    setIntegerField(L, "width", place.right - place.left);
    setIntegerField(L, "height", place.bottom - place.top);
    // The count of values pushed, which a Lua binding can return as its own result.
    return 1;
}

std::string classAndInstance(platform::Machine& machine, HWND window, HWND control)
{
    auto& windows = UserSystem::of(machine).windows();
    const std::string cls = classOf(windows, control);
    int n = 0;
    for (HWND c : controlsOf(machine, window)) {
        // The control itself is counted before the loop stops, so numbering starts at 1, as
        // findControl expects. Among a Button, an Edit and a Button, the last is "Button2".
        if (upper(classOf(windows, c)) == upper(cls))
            ++n;
        if (c == control)
            break;
    }
    return cls + std::to_string(n);
}

}  // namespace host
