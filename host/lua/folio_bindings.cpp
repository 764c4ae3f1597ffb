// The Folio VIEWS family of the Lua host, Folio.*: starting Folio VIEWS or
// Bound VIEWS, opening infobases, selecting text, running queries, reading
// an infobase and the program's record of events
// (standins/folio/folio_control.h). Each function takes the program as an
// optional last argument, "VIEWS" (the default) or "BVIEWS".
#include "host/lua/lua_binding.h"
#include "host/lua/lua_host.h"

#include "standins/folio/folio_app.h"
#include "standins/folio/folio_control.h"

#include <algorithm>
#include <cctype>

namespace host {

namespace {

using standin::folio::FolioApplication;
using standin::folio::FolioControl;
using standin::folio::Infobase;
using standin::folio::Product;

// Lets a script drive the two Folio programs through the FolioControl that belongs to the host's
// machine. A function reads its arguments and its Product first, so misuse raises a Lua error
// before the program is touched. Work on an open program then goes through inProgram as a lambda
// that leaves its result in the caller's locals. The caller turns that result into values for the
// script, or into nil and a reason when the step failed.
FolioControl& control(lua_State* L) { return FolioControl::of(LuaHost::of(L).machine()); }

Product productArg(lua_State* L, int index, const char* what)
{
    // A missing or nil argument means VIEWS. Earlier optional arguments still hold their place, as
    // in Folio.Start(nil, "BVIEWS").
    std::string name = optString(L, index, what).value_or("VIEWS");
    // Case does not matter: "bviews" becomes "BVIEWS". The lambda takes unsigned char because
    // toupper is undefined for negative char values. The error below shows the name in capitals.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    if (name == "VIEWS")
        return Product::Views;
    if (name == "BVIEWS")
        return Product::BoundViews;
    throw ScriptError(std::string(what) + ": the program is \"VIEWS\" or \"BVIEWS\", not \"" + name + "\"");
}

void setText(lua_State* L, const char* name, const std::string& value)
{
    // The length is passed along, so text with zero bytes arrives whole. The push moves the table
    // to index -2, where lua_setfield expects it.
    lua_pushlstring(L, value.data(), value.size());
    lua_setfield(L, -2, name);
}

// Runs `fn` in the program; false (and a failure pushed) when it does not run.
template <typename Fn>
bool inProgram(lua_State* L, Product product, Fn fn, const char* what)
{
    // The lambdas capture the caller's locals by reference, so they must have finished when this
    // returns. Callers push their own failure for the script.
    return control(L).inFolio(product, fn, what);
}

int luaStart(lua_State* L)
{
    const std::string arguments = optString(L, 1, "Folio.Start").value_or("");
    const Product product = productArg(L, 2, "Folio.Start");
    const std::string error = control(L).start(product, arguments, 1);
    // start reports success as an empty string; other text is the reason handed to the script.
    if (!error.empty())
        return pushFailure(L, error);
    lua_pushboolean(L, 1);
    return 1;
}

int luaWindow(lua_State* L)
{
    const Product product = productArg(L, 1, "Folio.Window");
    if (!control(L).running(product))
        return pushFailure(L, "the program does not run");
    lua_pushinteger(L, control(L).window(product));
    return 1;
}

int luaOpen(lua_State* L)
{
    const std::string path = argString(L, 1, "Folio.Open");
    const Product product = productArg(L, 2, "Folio.Open");
    // Holds the answer for a lambda that never runs. When it does run, app.open overwrites this,
    // with an empty string for success.
    std::string error = "the program does not run";
    inProgram(
        L, product, [&](FolioApplication& app) { error = app.open(path); }, "open an infobase");
    if (!error.empty())
        return pushFailure(L, error);
    lua_pushboolean(L, 1);
    return 1;
}

int luaSelect(lua_State* L)
{
    const int64_t start = argInteger(L, 1, "Folio.Select");
    const int64_t length = argInteger(L, 2, "Folio.Select");
    const Product product = productArg(L, 3, "Folio.Select");
    // Checked before the casts to size_t, which would turn -1 into a huge position.
    if (start < 0 || length < 0)
        throw ScriptError("Folio.Select: the start and the length are 0 or more");
    // Stays false unless the lambda runs and app.select accepts the range, so both kinds of
    // failure take the same way out.
    bool selected = false;
    inProgram(
        L, product,
        [&](FolioApplication& app) { selected = app.select(static_cast<size_t>(start), static_cast<size_t>(length)); },
        "select");
    if (!selected)
        return pushFailure(L, "no infobase is open");
    lua_pushboolean(L, 1);
    return 1;
}

int luaRunQuery(lua_State* L)
{
    const std::string query = argString(L, 1, "Folio.RunQuery");
    const Product product = productArg(L, 2, "Folio.RunQuery");
    bool ran = false;
    inProgram(
        L, product, [&](FolioApplication& app) { ran = app.runQuery(query); }, "run a query");
    if (!ran)
        return pushFailure(L, "no infobase is open");
    lua_pushboolean(L, 1);
    return 1;
}

int luaInfobase(lua_State* L)
{
    const std::optional<std::string> title = optString(L, 1, "Folio.Infobase");
    const Product product = productArg(L, 2, "Folio.Infobase");
    // Filled inside the program and read after it, so the Lua table is built from a copy and not
    // from the live infobase.
    std::optional<Infobase> found;
    HWND window = 0;
    inProgram(
        L, product,
        [&](FolioApplication& app) {
            // Without a title the active infobase is taken; with one, titles must match exactly,
            // case included. An empty string counts as a title. The loop does not stop at a match,
            // so of two infobases with the same title the later one is returned.
            for (const auto& open : app.infobases())
                if (title ? open->data.title == *title : open.get() == app.active()) {
                    found = open->data;
                    window = open->window;
                }
        },
        "read an infobase");
    if (!found)
        return pushFailure(L, title ? "no infobase \"" + *title + "\" is open" : "no infobase is open");
    lua_createtable(L, 0, 7);
    setText(L, "title", found->title);
    setText(L, "path", found->path);
    lua_pushboolean(L, found->writable);
    lua_setfield(L, -2, "writable");
    setText(L, "text", found->text);
    lua_pushinteger(L, static_cast<lua_Integer>(found->cursor));
    lua_setfield(L, -2, "cursor");
    setText(L, "query", found->query);
    lua_pushinteger(L, window);
    lua_setfield(L, -2, "window");
    return 1;
}

int luaAllowNewInfobase(lua_State* L)
{
    const bool allowed = optBoolean(L, 1, true);
    const Product product = productArg(L, 2, "Folio.AllowNewInfobase");
    // The lambda has no result of its own, so the return value of inProgram is what tells success
    // from a program that does not run.
    bool ran = inProgram(
        L, product, [&](FolioApplication& app) { app.allowNewInfobase(allowed); }, "allow");
    if (!ran)
        return pushFailure(L, "the program does not run");
    lua_pushboolean(L, 1);
    return 1;
}

int luaEvents(lua_State* L)
{
    const Product product = productArg(L, 1, "Folio.Events");
    const auto& events = control(L).events(product);
    // Without events the script gets an empty table, not nil, so it can loop over the answer
    // unchecked. Reading does not clear the record; Folio.ClearEvents does.
    lua_createtable(L, static_cast<int>(events.size()), 0);
    int i = 0;
    for (const auto& e : events) {
        lua_createtable(L, 0, 4);
        setText(L, "what", e.what);
        setText(L, "detail", e.detail);
        lua_pushinteger(L, static_cast<lua_Integer>(e.result));
        lua_setfield(L, -2, "result");
        setText(L, "text", e.text());
        // Lua sequences start at 1, so i is raised before it is used: the first event lands at
        // index 1. The call also pops the entry, leaving the outer table on top for the next
        // round.
        lua_rawseti(L, -2, ++i);
    }
    return 1;
}

int luaClearEvents(lua_State* L)
{
    control(L).clearEvents(productArg(L, 1, "Folio.ClearEvents"));
    return 0;
}

}  // namespace

void installFolioBindings(lua_State* L)
{
    lua_createtable(L, 0, 9);
    setBinding(L, "Start", luaStart);
    setBinding(L, "Window", luaWindow);
    setBinding(L, "Open", luaOpen);
    setBinding(L, "Select", luaSelect);
    setBinding(L, "RunQuery", luaRunQuery);
    setBinding(L, "Infobase", luaInfobase);
    setBinding(L, "AllowNewInfobase", luaAllowNewInfobase);
    setBinding(L, "Events", luaEvents);
    setBinding(L, "ClearEvents", luaClearEvents);
    // The LuaHost constructor runs nameBindings after this and walks the global tables, which is
    // how a failed step comes to be reported as "Folio.Open: ...".
    lua_setglobal(L, "Folio");
}

}  // namespace host
