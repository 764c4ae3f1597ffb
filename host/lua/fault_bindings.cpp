// The fault family of the Lua host: the machine fails what a real machine
// fails rarely, so a script can walk a road's failure paths.
#include "host/lua/lua_binding.h"
#include "host/lua/lua_host.h"

#include "platform/kernel/dos.h"

namespace host {

namespace {

// Gives scripts the global table Fault, whose functions arm failures in the Faults object of the
// machine and read its counters. They all reach that object through faultsOf, so nothing is kept
// on the Lua side. A bad argument throws ScriptError before anything is armed, and the trampoline
// raises it as a Lua error.
platform::Faults& faultsOf(lua_State* L) { return LuaHost::of(L).machine().faults(); }

// A count of 1 or more: "the n-th from now", "the next n".
int countArg(lua_State* L, int index, const char* what)
{
    int64_t n = argInteger(L, index, what);
    // Keeps the cast to int below lossless: 1 and 1073741824 pass, while 0 and 1073741825 throw.
    constexpr int64_t kMostFaults = 1 << 30;
    if (n < 1 || n > kMostFaults)
        throw ScriptError(std::string(what) + ": the count is 1 or more");
    return static_cast<int>(n);
}

int luaGlobalAlloc(lua_State* L)
{
    faultsOf(L).failGlobalAllocation(countArg(L, 1, "Fault.GlobalAlloc"));
    return 0;
}

int luaFileWrite(lua_State* L)
{
    faultsOf(L).failFileWrite(countArg(L, 1, "Fault.FileWrite"));
    return 0;
}

int luaFileRead(lua_State* L)
{
    faultsOf(L).failFileRead(countArg(L, 1, "Fault.FileRead"));
    return 0;
}

int luaDdeConnect(lua_State* L)
{
    // A plain assignment, so a later call replaces the count: 3 and then 1 leaves 1. A refused
    // argument leaves the old count in place.
    faultsOf(L).refuseDdeConnects = countArg(L, 1, "Fault.DdeConnect");
    return 0;
}

int luaDdeAnswer(lua_State* L)
{
    faultsOf(L).dropDdeAnswers = countArg(L, 1, "Fault.DdeAnswer");
    return 0;
}

int luaDdeInitialize(lua_State* L)
{
    faultsOf(L).refuseDdeInitialize = countArg(L, 1, "Fault.DdeInitialize");
    return 0;
}

int luaUnwritable(lua_State* L)
{
    std::string path = argString(L, 1, "Fault.Unwritable");
    // Lua truth applies: a missing argument, nil and even 0 mark the path unwritable, and just
    // false lifts the mark.
    bool on = optBoolean(L, 2, true);
    auto& dos = LuaHost::of(L).machine().dos();
    // One key serves both branches, so marking and lifting name the path in the same form.
    std::string key = platform::Dos::key(dos.fullPath(path));
    if (on)
        faultsOf(L).makeUnwritable(key);
    else
        faultsOf(L).makeWritable(key);
    return 0;
}

int luaClear(lua_State* L)
{
    faultsOf(L).clear();
    return 0;
}

int luaCounts(lua_State* L)
{
    lua_createtable(L, 0, 2);
    lua_pushinteger(L, faultsOf(L).globalAllocations());
    lua_setfield(L, -2, "globalAlloc");
    lua_pushinteger(L, faultsOf(L).fileWrites());
    lua_setfield(L, -2, "fileWrite");
    return 1;
}

}  // namespace

void installFaultBindings(lua_State* L)
{
    lua_createtable(L, 0, 9);
    setBinding(L, "GlobalAlloc", luaGlobalAlloc);
    setBinding(L, "FileWrite", luaFileWrite);
    setBinding(L, "FileRead", luaFileRead);
    setBinding(L, "DdeConnect", luaDdeConnect);
    setBinding(L, "DdeAnswer", luaDdeAnswer);
    setBinding(L, "DdeInitialize", luaDdeInitialize);
    setBinding(L, "Unwritable", luaUnwritable);
    setBinding(L, "Clear", luaClear);
    setBinding(L, "Counts", luaCounts);
    lua_setglobal(L, "Fault");
}

}  // namespace host
