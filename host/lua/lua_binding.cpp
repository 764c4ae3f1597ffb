#include "host/lua/lua_binding.h"

#include "host/lua/lua_host.h"

#include "platform/kernel/task.h"

#include <cstring>
#include <string>

namespace host {

namespace {

int trampoline(lua_State* L)
{
    auto fn = reinterpret_cast<BindingFn>(reinterpret_cast<uintptr_t>(lua_touserdata(L, lua_upvalueindex(1))));
    char message[2048];
    message[0] = '\0';
    try {
        int results = fn(L);
        // An answer of nil and a reason is a failed step: the host keeps the
        // last one for its reports and, when asked to, raises it.
        if (results != 2 || !lua_isnil(L, -2) || lua_type(L, -1) != LUA_TSTRING)
            return results;
        LuaHost& host = LuaHost::of(L);
        std::string step = host.bindingName(fn, L) + ": " + lua_tostring(L, -1);
        host.lastFailedStep = step;
        if (!host.stepFailureRaises)
            return results;
        lua_pop(L, 2);
        std::strncpy(message, step.c_str(), sizeof message - 1);
        message[sizeof message - 1] = '\0';
    } catch (const platform::TaskTerminated&) {
        // The machine is stopping this task: unwind the Lua stack with an
        // ordinary error, never a C++ exception through Lua's C frames, and
        // keep raising it so a script's pcall cannot hold the task back.
        LuaHost::of(L).unwindTask(L);
        std::strncpy(message, kTaskStopped, sizeof message - 1);
    } catch (const std::exception& e) {
        std::strncpy(message, e.what(), sizeof message - 1);
        message[sizeof message - 1] = '\0';
        LuaHost::of(L).lastFailedStep = message;
    } catch (...) {
        std::strncpy(message, "unknown C++ exception", sizeof message - 1);
    }
    // Only plain C data is alive here; Lua may now unwind. The error names
    // the script's line: the nearest caller that is Lua code.
    lua_Debug ar;
    for (int level = 1; lua_getstack(L, level, &ar); ++level) {
        lua_getinfo(L, "Sl", &ar);
        // Our own chunks are named "=..."; scripts are loaded as "@file".
        if (ar.currentline > 0 && ar.source[0] != '=') {
            lua_pushfstring(L, "%s:%d: ", ar.short_src, ar.currentline);
            lua_pushstring(L, message);
            lua_concat(L, 2);
            return lua_error(L);
        }
    }
    lua_pushstring(L, message);
    return lua_error(L);
}

// An absent argument is named "no value": Send() gives "Send: argument 1 must be a string, got no
// value".
std::string typeError(lua_State* L, int index, const char* what, const char* expected)
{
    return std::string(what) + ": argument " + std::to_string(index) + " must be " + expected + ", got " +
           luaL_typename(L, index);
}

}  // namespace

void pushBinding(lua_State* L, BindingFn fn, int upvalues)
{
    lua_pushlightuserdata(L, reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(fn)));
    // The function must lie below its upvalues. With two of them, u1 u2 fn becomes fn u1 u2: the
    // trampoline finds fn at upvalue 1, and bindingUpvalue(1) gives 2, the place of u1.
    lua_insert(L, -1 - upvalues);
    lua_pushcclosure(L, trampoline, 1 + upvalues);
}

void setBinding(lua_State* L, const char* name, BindingFn fn)
{
    pushBinding(L, fn);
    lua_setfield(L, -2, name);
}

void setGlobalBinding(lua_State* L, const char* name, BindingFn fn)
{
    pushBinding(L, fn);
    lua_setglobal(L, name);
}

std::string argString(lua_State* L, int index, const char* what)
{
    // Numbers pass too, and lua_tolstring then turns the stack slot itself into a string. The type
    // test also ensures that it does not return null below.
    if (lua_type(L, index) != LUA_TSTRING && lua_type(L, index) != LUA_TNUMBER)
        throw ScriptError(typeError(L, index, what, "a string"));
    size_t n = 0;
    const char* s = lua_tolstring(L, index, &n);
    return std::string(s, n);
}

std::optional<std::string> optString(lua_State* L, int index, const char* what)
{
    if (lua_isnoneornil(L, index))
        return std::nullopt;
    return argString(L, index, what);
}

int64_t argInteger(lua_State* L, int index, const char* what)
{
    int ok = 0;
    lua_Integer v = lua_tointegerx(L, index, &ok);
    // lua_tointegerx alone would accept the string "12", hence the type test. A float with a whole
    // value passes: 3.0 gives 3, while 3.5 is an error.
    if (!ok || lua_type(L, index) == LUA_TSTRING)
        throw ScriptError(typeError(L, index, what, "an integer"));
    return v;
}

std::optional<int64_t> optInteger(lua_State* L, int index, const char* what)
{
    if (lua_isnoneornil(L, index))
        return std::nullopt;
    return argInteger(L, index, what);
}

double argNumber(lua_State* L, int index, const char* what)
{
    if (lua_type(L, index) != LUA_TNUMBER)
        throw ScriptError(typeError(L, index, what, "a number"));
    return lua_tonumber(L, index);
}

std::optional<double> optNumber(lua_State* L, int index, const char* what)
{
    if (lua_isnoneornil(L, index))
        return std::nullopt;
    return argNumber(L, index, what);
}

bool optBoolean(lua_State* L, int index, bool fallback)
{
    if (lua_isnoneornil(L, index))
        return fallback;
    return lua_toboolean(L, index) != 0;
}

// Only checks; the function stays in its stack slot for the caller to use.
void argFunction(lua_State* L, int index, const char* what)
{
    if (lua_type(L, index) != LUA_TFUNCTION)
        throw ScriptError(typeError(L, index, what, "a function"));
}

void setStringField(lua_State* L, const char* name, const std::string& value)
{
    lua_pushlstring(L, value.data(), value.size());
    lua_setfield(L, -2, name);
}

void setIntegerField(lua_State* L, const char* name, lua_Integer value)
{
    lua_pushinteger(L, value);
    lua_setfield(L, -2, name);
}

void setBooleanField(lua_State* L, const char* name, bool value)
{
    lua_pushboolean(L, value);
    lua_setfield(L, -2, name);
}

int pushFailure(lua_State* L, const std::string& message)
{
    lua_pushnil(L);
    lua_pushlstring(L, message.data(), message.size());
    return 2;
}

}  // namespace host
