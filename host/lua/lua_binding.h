// How a C++ function becomes a Lua function of the host.
//
// Lua raises errors with longjmp, which would skip C++ destructors. So a
// binding never lets Lua raise while C++ objects are alive: it reads its
// arguments with the checked getters below, which throw ScriptError, and
// the trampoline turns any C++ exception into a Lua error (with the
// script's file and line) only after the binding's frames are gone.
#pragma once

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace host {

// Misuse by the script (wrong argument types, an unknown export...).
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using BindingFn = int (*)(lua_State*);

// The error a Lua thread unwinds with while the machine stops its task.
constexpr const char* kTaskStopped = "the machine stopped this task";

// Pushes a Lua C function that calls `fn` through the trampoline; the
// `upvalues` values on top of the stack become the binding's own upvalues,
// read with lua_upvalueindex(bindingUpvalue(i)).
void pushBinding(lua_State* L, BindingFn fn, int upvalues = 0);
constexpr int bindingUpvalue(int i) { return i + 1; }
// Sets table[name] (table at the top of the stack) to a binding.
void setBinding(lua_State* L, const char* name, BindingFn fn);
// Sets a global binding.
void setGlobalBinding(lua_State* L, const char* name, BindingFn fn);

// Checked argument getters (1-based index); `what` names the function.
std::string argString(lua_State* L, int index, const char* what);
std::optional<std::string> optString(lua_State* L, int index, const char* what);
int64_t argInteger(lua_State* L, int index, const char* what);
std::optional<int64_t> optInteger(lua_State* L, int index, const char* what);
double argNumber(lua_State* L, int index, const char* what);
std::optional<double> optNumber(lua_State* L, int index, const char* what);
bool optBoolean(lua_State* L, int index, bool fallback);
void argFunction(lua_State* L, int index, const char* what);

// Sets a field of the table at the top of the stack.
void setStringField(lua_State* L, const char* name, const std::string& value);
void setIntegerField(lua_State* L, const char* name, lua_Integer value);
void setBooleanField(lua_State* L, const char* name, bool value);

// Pushes nil and a message: an expected failure.
int pushFailure(lua_State* L, const std::string& message);

}  // namespace host
