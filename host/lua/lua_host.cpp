#include "host/lua/lua_host.h"

#include "host/lua/lua_binding.h"
#include "host/lua/name_suggestion.h"

extern "C" {
#include <lauxlib.h>
#include <lualib.h>
}

#include <algorithm>
#include <cstring>
#include <string_view>
#include <iostream>

namespace host {

namespace {

// Only the address matters: it is a registry key that no other variable can share.
const char kHostKey = 'H';

// The functions a script can call by name: the globals and, as
// "Table.Name", the functions of the global tables.
std::vector<std::string> callableNames(lua_State* L)
{
    std::vector<std::string> names;
    lua_pushglobaltable(L);
    lua_pushnil(L);
    while (lua_next(L, -2) != 0) {
        if (lua_type(L, -2) == LUA_TSTRING) {
            std::string name = lua_tostring(L, -2);
            if (lua_isfunction(L, -1))
                names.push_back(name);
            else if (lua_istable(L, -1) && name != "_G") {
                lua_pushnil(L);
                while (lua_next(L, -2) != 0) {
                    if (lua_type(L, -2) == LUA_TSTRING && lua_isfunction(L, -1))
                        names.push_back(name + "." + lua_tostring(L, -2));
                    lua_pop(L, 1);
                }
            }
        }
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return names;
}

// A call of a name nothing defines gets the nearest known name:
// "attempt to call a nil value (global 'ControlClik'); did you mean
// ControlClick?".
std::string withSuggestion(lua_State* L, const std::string& message)
{
    for (const char* kind : {"global", "field", "method"}) {
        std::string marker = std::string("attempt to call a nil value (") + kind + " '";
        size_t at = message.find(marker);
        if (at == std::string::npos)
            continue;
        size_t start = at + marker.size();
        size_t end = message.find("')", start);
        if (end == std::string::npos)
            return message;
        std::string wrong = message.substr(start, end - start);
        std::vector<std::string> known;
        for (std::string& name : callableNames(L)) {
            size_t dot = name.find('.');
            // A global's typo is matched with globals, a field's with fields.
            if ((std::string(kind) == "global") == (dot == std::string::npos))
                known.push_back(std::move(name));
        }
        if (std::string(kind) != "global") {
            // Compare the field's own name; suggest it with its table.
            std::vector<std::string> fields;
            for (const auto& name : known)
                fields.push_back(name.substr(name.find('.') + 1));
            auto best = closestName(wrong, fields);
            if (!best)
                return message;
            for (const auto& name : known)
                if (name.substr(name.find('.') + 1) == *best)
                    return message.substr(0, end + 2) + "; did you mean " + name + "?" + message.substr(end + 2);
            return message;
        }
        auto best = closestName(wrong, known);
        if (!best)
            return message.substr(0, end + 2) + "; no function of that name (host/API.md lists them)" +
                   message.substr(end + 2);
        return message.substr(0, end + 2) + "; did you mean " + *best + "?" + message.substr(end + 2);
    }
    return message;
}

int traceback(lua_State* L)
{
    const char* msg = lua_tostring(L, 1);
    if (!msg)
        msg = luaL_tolstring(L, 1, nullptr);
    std::string message = withSuggestion(L, msg);
    luaL_traceback(L, L, message.c_str(), 1);
    return 1;
}

// Runs the function below `nargs` arguments on top of T with a traceback.
int protectedCall(lua_State* T, int nargs, int nresults)
{
    // With the function at 1 and two arguments above it, the top is 3 and base is 1: the handler
    // goes in at 1 and moves the function to 2. Removing it afterwards puts the results, or the
    // error message, where the function was.
    int base = lua_gettop(T) - nargs;
    lua_pushcfunction(T, traceback);
    lua_insert(T, base);
    int status = lua_pcall(T, nargs, nresults, base);
    lua_remove(T, base);
    return status;
}

// Set on a thread whose task the machine stops: raises at every instruction.
void stoppingHook(lua_State* L, lua_Debug*) { luaL_error(L, "%s", kTaskStopped); }

// Set on the state (and so inherited by every thread made from it): Lua
// code that never waits is still held to the run's limit of real time.
constexpr int kInstructionsPerTimeCheck = 100000;
void timeLimitHook(lua_State* L, lua_Debug*)
{
    LuaHost& host = LuaHost::of(L);
    if (!host.machine().scheduler().wallClockLimitPassed())
        return;
    host.unwindTask(L);
    luaL_error(L, "%s", kTaskStopped);
}

bool taskStopping()
{
    platform::Task* t = platform::Task::current();
    return t && t->terminating();
}

// load is forced to text mode whatever mode the script names, so precompiled chunks are refused.
// The select test keeps a left-out environment apart from a nil one: passing nil on would leave
// the chunk without globals.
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
    lua_sethook(L_, timeLimitHook, LUA_MASKCOUNT, kInstructionsPerTimeCheck);
    installMachineBindings(L_);
    installDeclareBindings(L_);
    installWindowBindings(L_);
    installControlBindings(L_);
    installWindowInfoBindings(L_);
    installInputBindings(L_);
    installClipboardBindings(L_);
    installDocumentBindings(L_);
    installQuiraBindings(L_);
    installDdeBindings(L_);
    installFolioBindings(L_);
    installMenuBindings(L_);
    installFaultBindings(L_);
    installMacroLanguage(*this);
    nameBindings();
}

void LuaHost::nameBindings()
{
    // A binding is a C closure whose first upvalue is its function.
    auto record = [this](const std::string& name) {
        if (lua_iscfunction(L_, -1) && lua_getupvalue(L_, -1, 1)) {
            if (lua_islightuserdata(L_, -1))
                bindingNames_.emplace(lua_touserdata(L_, -1), name);
            lua_pop(L_, 1);
        }
    };
    lua_pushglobaltable(L_);
    lua_pushnil(L_);
    while (lua_next(L_, -2) != 0) {
        if (lua_type(L_, -2) == LUA_TSTRING) {
            std::string name = lua_tostring(L_, -2);
            record(name);
            if (lua_istable(L_, -1) && name != "_G") {
                lua_pushnil(L_);
                while (lua_next(L_, -2) != 0) {
                    if (lua_type(L_, -2) == LUA_TSTRING)
                        record(name + "." + lua_tostring(L_, -2));
                    lua_pop(L_, 1);
                }
            }
        }
        lua_pop(L_, 1);
    }
    lua_pop(L_, 1);
}

std::string LuaHost::bindingName(int (*fn)(lua_State*), lua_State* L) const
{
    auto it = bindingNames_.find(reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(fn)));
    if (it != bindingNames_.end())
        return it->second;
    lua_Debug ar;
    if (lua_getstack(L, 0, &ar) && lua_getinfo(L, "n", &ar) && ar.name)
        return ar.name;
    return "a step";
}

LuaHost::~LuaHost()
{
    // Tasks suspended inside Lua calls are unwound while the state lives.
    machine_.scheduler().terminateAll();
    // These still have an open Lua state and run in the order they were added.
    for (auto& fn : atClose_)
        fn();
    if (L_)
        lua_close(L_);
}

MacroHost* LuaHost::currentMacroHost()
{
    platform::Task* task = platform::Task::current();
    if (task && macroHostOfTask)
        if (MacroHost* own = macroHostOfTask(task->handle()))
            return own;
    return macroHost;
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
    const luaL_Reg libs[] = {{LUA_GNAME, luaopen_base},       {LUA_STRLIBNAME, luaopen_string},
                             {LUA_TABLIBNAME, luaopen_table}, {LUA_MATHLIBNAME, luaopen_math},
                             {LUA_UTF8LIBNAME, luaopen_utf8}, {LUA_COLIBNAME, luaopen_coroutine}};
    for (auto& lib : libs) {
        luaL_requiref(L_, lib.name, lib.func, 1);
        lua_pop(L_, 1);
    }
    if (luaL_loadbufferx(L_, kSandboxPrelude, std::strlen(kSandboxPrelude), "=sandbox", "t") != LUA_OK ||
        lua_pcall(L_, 0, 0, 0) != LUA_OK)
        throw std::runtime_error(std::string("sandbox set-up failed: ") + lua_tostring(L_, -1));
}

// The first error wins: a later one, such as a nested call failing in its turn, does not replace
// the message.
void LuaHost::recordError(const std::string& message)
{
    if (lastError_.empty())
        lastError_ = message;
}

bool LuaHost::runAsTask(lua_State* T, int nargs, int nresults)
{
    platform::Task* task = platform::Task::current();
    HTASK handle = task ? task->handle() : HTASK{0};
    // Nested runs on one task (a handler inside a macro's wait) keep the outermost.
    bool outermost = taskThreads_.emplace(handle, T).second;
    int status = protectedCall(T, nargs, nresults);
    if (outermost)
        taskThreads_.erase(handle);
    // Tested whatever the status, so that a stop goes on as TaskTerminated and is not recorded as
    // a script error.
    if (taskStopping()) {
        lua_settop(T, 0);
        throw platform::TaskTerminated{};
    }
    // The message stays on top of T, where callInTask and startUser read it.
    if (status != LUA_OK)
        recordError(lua_tostring(T, -1));
    return status == LUA_OK;
}

void LuaHost::unwindTask(lua_State* L)
{
    lua_sethook(L, stoppingHook, LUA_MASKCOUNT, 1);
    platform::Task* task = platform::Task::current();
    if (!task)
        return;
    // L may be a coroutine the script made, and each Lua thread has its own hook. Without the
    // second hook, the code that resumed the coroutine could carry on.
    auto it = taskThreads_.find(task->handle());
    if (it != taskThreads_.end() && it->second != L)
        lua_sethook(it->second, stoppingHook, LUA_MASKCOUNT, 1);
}

// A Lua thread anchored in the registry for as long as it is used.
class AnchoredThread {
public:
    // lua_newthread leaves the thread on L's stack and luaL_ref pops it into the registry, so T_
    // must be declared, and thus initialised, before ref_.
    explicit AnchoredThread(lua_State* L) : L_(L), T_(lua_newthread(L)), ref_(luaL_ref(L, LUA_REGISTRYINDEX)) {}
    ~AnchoredThread()
    {
        lua_settop(T_, 0);
        luaL_unref(L_, LUA_REGISTRYINDEX, ref_);
    }
    AnchoredThread(const AnchoredThread&) = delete;
    AnchoredThread& operator=(const AnchoredThread&) = delete;
    lua_State* get() const { return T_; }

private:
    lua_State* L_;
    lua_State* T_;
    int ref_;
};

namespace {

// As the stand-alone interpreter reads a file: a UTF-8 byte order mark and a
// first line starting with "#" (#!/usr/bin/env ...) are skipped; the line
// stays, empty, so line numbers hold.
std::string_view chunkText(const std::string& text)
{
    std::string_view chunk = text;
    if (chunk.substr(0, 3) == "\xEF\xBB\xBF")
        chunk.remove_prefix(3);
    if (!chunk.empty() && chunk.front() == '#')
        chunk.remove_prefix(std::min(chunk.find('\n'), chunk.size()));
    return chunk;
}

}  // namespace

bool LuaHost::runMain(const std::string& chunkName, const std::string& text, const std::vector<std::string>& args,
                      const std::vector<Chunk>& preludes)
{
    AnchoredThread thread(L_);
    lua_State* T = thread.get();
    lua_createtable(T, static_cast<int>(args.size()), 1);
    lua_pushstring(T, chunkName.c_str());
    lua_rawseti(T, -2, 0);
    for (size_t i = 0; i < args.size(); ++i) {
        lua_pushstring(T, args[i].c_str());
        lua_rawseti(T, -2, static_cast<lua_Integer>(i + 1));
    }
    lua_setglobal(T, "arg");
    // A prelude that fails to load or run ends runMain before the script itself starts.
    for (const Chunk& prelude : preludes) {
        std::string_view part = chunkText(prelude.text);
        if (luaL_loadbufferx(T, part.data(), part.size(), ("@" + prelude.name).c_str(), "t") != LUA_OK) {
            recordError(lua_tostring(T, -1));
            return false;
        }
        if (!runAsTask(T, 0, 0))
            return false;
    }
    std::string_view chunk = chunkText(text);
    if (luaL_loadbufferx(T, chunk.data(), chunk.size(), ("@" + chunkName).c_str(), "t") != LUA_OK) {
        recordError(lua_tostring(T, -1));
        return false;
    }
    for (auto& a : args)
        lua_pushstring(T, a.c_str());
    if (!runAsTask(T, static_cast<int>(args.size()), 0))
        return false;
    // A user whose last step has just been answered ends at its next turn;
    // each gets a few turns before "still waits" is decided.
    constexpr int kSettlingTurns = 3;
    for (int turn = 0; turn < kSettlingTurns && !usersDone(); ++turn)
        machine_.scheduler().yield();
    if (!usersDone()) {
        std::string steps;
        for (auto& w : waitingUsers())
            steps += (steps.empty() ? "" : "; ") + w;
        recordError("the script ended while a user still waits: " + steps);
        return false;
    }
    return true;
}

bool LuaHost::callOnNewThread(lua_State* from, int nargs, int nresults, const std::function<void(lua_State*)>& results)
{
    AnchoredThread thread(L_);
    lua_State* T = thread.get();
    lua_xmove(from, T, nargs + 1);
    if (!runAsTask(T, nargs, nresults))
        return false;
    if (results)
        results(T);
    return true;
}

bool LuaHost::callInTask(const std::function<int(lua_State*)>& push, int nresults,
                         const std::function<void(lua_State*)>& results, std::string& error)
{
    AnchoredThread thread(L_);
    lua_State* T = thread.get();
    int nargs = push(T);
    if (!runAsTask(T, nargs, nresults)) {
        // Taken from T and not from lastError_, which may hold an earlier error.
        const char* message = lua_tostring(T, -1);
        error = message ? message : "a Lua error without a message";
        return false;
    }
    if (results)
        results(T);
    return true;
}

void LuaHost::startUser(lua_State* L, int index)
{
    // The thread is anchored here and released by the task itself, so the
    // task's entry holds nothing that would touch the state after it ends.
    lua_State* T = lua_newthread(L_);
    int ref = luaL_ref(L_, LUA_REGISTRYINDEX);
    lua_pushvalue(L, index);
    lua_xmove(L, T, 1);
    std::string name = "user" + std::to_string(++userCount_);
    auto& task = machine_.startTask(name, [this, T, ref, name] {
        struct Release {
            lua_State* state;
            int ref;
            ~Release() { luaL_unref(state, LUA_REGISTRYINDEX, ref); }
        } release{L_, ref};
        if (!runAsTask(T, 0, 0))
            throw ScriptError(name + ": " + std::string(lua_tostring(T, -1)));
    });
    // Users that ended are forgotten: the machine hands their handles out
    // again, and a long script starts thousands of users.
    std::erase_if(users_, [this](HTASK h) { return !machine_.scheduler().find(h); });
    users_.push_back(task.handle());
}

bool LuaHost::usersDone() const
{
    // A user counts as done once the scheduler no longer finds its handle; with no users started
    // the answer is true at once.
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
