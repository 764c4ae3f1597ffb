#include "host/lua/lua_host.h"

#include "host/lua/lua_binding.h"

extern "C" {
#include <lauxlib.h>
#include <lualib.h>
}

#include <cstring>
#include <iostream>

namespace host {

namespace {

const char kHostKey = 'H';

int traceback(lua_State* L)
{
    const char* msg = lua_tostring(L, 1);
    if (!msg)
        msg = luaL_tolstring(L, 1, nullptr);
    luaL_traceback(L, L, msg, 1);
    return 1;
}

// Runs the function below `nargs` arguments on top of T with a traceback.
int protectedCall(lua_State* T, int nargs, int nresults)
{
    int base = lua_gettop(T) - nargs;
    lua_pushcfunction(T, traceback);
    lua_insert(T, base);
    int status = lua_pcall(T, nargs, nresults, base);
    lua_remove(T, base);
    return status;
}

const char* kSandboxPrelude = R"lua(
local rawload = load
load = function(chunk, name, mode, ...)
  if select('#', ...) > 0 then return rawload(chunk, name, "t", ...) end
  return rawload(chunk, name, "t")
end
dofile, loadfile, print = nil, nil, nil
)lua";

}  // namespace

LuaHost::LuaHost(platform::Machine& machine) : machine_(machine)
{
    write = [](const std::string& s) { std::cout << s << std::flush; };
    L_ = luaL_newstate();
    if (!L_)
        throw std::runtime_error("cannot create a Lua state");
    lua_pushlightuserdata(L_, this);
    lua_rawsetp(L_, LUA_REGISTRYINDEX, &kHostKey);
    openSafeLibraries();
    installMachineBindings(L_);
    installDeclareBindings(L_);
}

LuaHost::~LuaHost()
{
    // Tasks suspended inside Lua calls are unwound while the state lives.
    machine_.scheduler().terminateAll();
    if (L_)
        lua_close(L_);
}

LuaHost& LuaHost::of(lua_State* L)
{
    lua_rawgetp(L, LUA_REGISTRYINDEX, &kHostKey);
    auto* host = static_cast<LuaHost*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    return *host;
}

void LuaHost::openSafeLibraries()
{
    const luaL_Reg libs[] = {{LUA_GNAME, luaopen_base},         {LUA_STRLIBNAME, luaopen_string},
                             {LUA_TABLIBNAME, luaopen_table},   {LUA_MATHLIBNAME, luaopen_math},
                             {LUA_UTF8LIBNAME, luaopen_utf8},   {LUA_COLIBNAME, luaopen_coroutine}};
    for (auto& lib : libs) {
        luaL_requiref(L_, lib.name, lib.func, 1);
        lua_pop(L_, 1);
    }
    if (luaL_loadbufferx(L_, kSandboxPrelude, std::strlen(kSandboxPrelude), "=sandbox", "t") != LUA_OK ||
        lua_pcall(L_, 0, 0, 0) != LUA_OK)
        throw std::runtime_error(std::string("sandbox set-up failed: ") + lua_tostring(L_, -1));
}

void LuaHost::recordError(const std::string& message)
{
    if (lastError_.empty())
        lastError_ = message;
}

bool LuaHost::runMain(const std::string& chunkName, const std::string& text, const std::vector<std::string>& args)
{
    lua_State* T = lua_newthread(L_);
    int ref = luaL_ref(L_, LUA_REGISTRYINDEX);
    lua_createtable(T, static_cast<int>(args.size()), 1);
    lua_pushstring(T, chunkName.c_str());
    lua_rawseti(T, -2, 0);
    for (size_t i = 0; i < args.size(); ++i) {
        lua_pushstring(T, args[i].c_str());
        lua_rawseti(T, -2, static_cast<lua_Integer>(i + 1));
    }
    lua_setglobal(T, "arg");
    bool ok = true;
    if (luaL_loadbufferx(T, text.data(), text.size(), ("@" + chunkName).c_str(), "t") != LUA_OK) {
        recordError(lua_tostring(T, -1));
        ok = false;
    } else {
        for (auto& a : args)
            lua_pushstring(T, a.c_str());
        if (protectedCall(T, static_cast<int>(args.size()), 0) != LUA_OK) {
            recordError(lua_tostring(T, -1));
            ok = false;
        }
    }
    lua_settop(T, 0);
    luaL_unref(L_, LUA_REGISTRYINDEX, ref);
    if (ok && !usersDone()) {
        std::string steps;
        for (auto& w : waitingUsers())
            steps += (steps.empty() ? "" : "; ") + w;
        recordError("the script ended while a user still waits: " + steps);
        ok = false;
    }
    return ok;
}

bool LuaHost::callOnNewThread(lua_State* from, int nargs, int nresults,
                              const std::function<void(lua_State*)>& results)
{
    lua_State* T = lua_newthread(L_);
    int ref = luaL_ref(L_, LUA_REGISTRYINDEX);
    lua_xmove(from, T, nargs + 1);
    bool ok = protectedCall(T, nargs, nresults) == LUA_OK;
    if (ok) {
        if (results)
            results(T);
    } else {
        recordError(lua_tostring(T, -1));
    }
    lua_settop(T, 0);
    luaL_unref(L_, LUA_REGISTRYINDEX, ref);
    return ok;
}

void LuaHost::startUser(lua_State* L, int index)
{
    lua_State* T = lua_newthread(L_);
    int ref = luaL_ref(L_, LUA_REGISTRYINDEX);
    lua_pushvalue(L, index);
    lua_xmove(L, T, 1);
    std::string name = "user" + std::to_string(++userCount_);
    auto& task = machine_.startTask(name, [this, T, ref, name] {
        int status = protectedCall(T, 0, 0);
        bool stopped = platform::Task::current()->terminating();
        std::string error = status == LUA_OK || stopped ? std::string() : std::string(lua_tostring(T, -1));
        lua_settop(T, 0);
        luaL_unref(L_, LUA_REGISTRYINDEX, ref);
        if (!error.empty()) {
            recordError(error);
            throw ScriptError(name + ": " + error);
        }
    });
    users_.push_back(task.handle());
}

bool LuaHost::usersDone() const
{
    for (HTASK h : users_)
        if (machine_.scheduler().find(h))
            return false;
    return true;
}

std::vector<std::string> LuaHost::waitingUsers() const
{
    std::vector<std::string> out;
    for (HTASK h : users_)
        if (auto* t = machine_.scheduler().find(h))
            out.push_back(t->name() + " in " + (t->waitingFor().empty() ? "its next step" : t->waitingFor()));
    return out;
}

}  // namespace host
