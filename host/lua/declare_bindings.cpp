// Declare, Call and PCall: the macro languages' way of calling a library's
// export by name. The library is loaded with LoadLibrary and the export
// found with GetProcAddress, as a macro would; the arguments are marshalled
// from the export's signature (export_binding.h): integers and handles as
// numbers, texts as strings, an output buffer passed as its size and
// returned, after the function's own result, as an extra result.
#include "host/lua/lua_binding.h"
#include "host/lua/lua_host.h"

#include "platform/kernel/kernel.h"
#include "platform/kernel/modules.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <vector>

namespace host {

namespace {

constexpr size_t kBufferSlack = 4096;

struct Signature {
    std::string result;
    std::vector<std::string> params;
};

Signature parseSignature(const std::string& s)
{
    Signature sig;
    auto colon = s.find(':');
    sig.result = s.substr(0, colon);
    if (colon != std::string::npos) {
        std::stringstream ss(s.substr(colon + 1));
        std::string p;
        while (std::getline(ss, p, ','))
            if (!p.empty())
                sig.params.push_back(p);
    }
    return sig;
}

const platform::Export* findExport(platform::Machine& m, HINSTANCE lib, FARPROC proc)
{
    auto* mod = m.modules().moduleOf(lib);
    if (!mod)
        return nullptr;
    for (auto& e : mod->image->exports)
        if (e.proc == proc)
            return &e;
    return nullptr;
}

HINSTANCE declaredLibrary(lua_State* L, const std::string& library)
{
    auto& host = LuaHost::of(L);
    auto it = host.declared.find(library);
    if (it != host.declared.end() && GetModuleUsage(it->second) > 0)
        return it->second;
    HINSTANCE h = LoadLibrary(library.c_str());
    if (h < 32)
        throw ScriptError("cannot load library " + library + " (error " + std::to_string(h) + ")");
    host.declared[library] = h;
    return h;
}

// Binding upvalues: library handle, export name (the Export row is found again
// at each call, so a freed library is noticed rather than called).
int callDeclared(lua_State* L)
{
    auto& host = LuaHost::of(L);
    auto lib = static_cast<HINSTANCE>(lua_tointeger(L, lua_upvalueindex(bindingUpvalue(1))));
    std::string name = lua_tostring(L, lua_upvalueindex(bindingUpvalue(2)));
    FARPROC proc = GetModuleUsage(lib) > 0 ? GetProcAddress(lib, name.c_str()) : nullptr;
    const platform::Export* e = proc ? findExport(host.machine(), lib, proc) : nullptr;
    if (!e)
        throw ScriptError(name + ": its library is no longer loaded");
    if (!e->invoke)
        throw ScriptError(name + " cannot be called from a macro");
    Signature sig = parseSignature(e->signature);
    int given = lua_gettop(L);
    if (given != static_cast<int>(sig.params.size()))
        throw ScriptError(name + " takes " + std::to_string(sig.params.size()) + " arguments, got " +
                          std::to_string(given));
    std::vector<intptr_t> args(sig.params.size() + 1, 0);
    std::vector<std::string> texts(sig.params.size());
    std::vector<std::vector<char>> buffers(sig.params.size());
    std::vector<size_t> sizes(sig.params.size(), 0);
    for (size_t i = 0; i < sig.params.size(); ++i) {
        int idx = static_cast<int>(i + 1);
        const std::string& p = sig.params[i];
        if (p == "str") {
            if (lua_isnil(L, idx)) {
                args[i] = 0;
            } else {
                texts[i] = argString(L, idx, name.c_str());
                args[i] = reinterpret_cast<intptr_t>(texts[i].c_str());
            }
        } else if (p == "buf") {
            int64_t size = argInteger(L, idx, name.c_str());
            if (size < 0 || size > 65535)
                throw ScriptError(name + ": a buffer size must be 0 to 65535");
            // Some exports write a fixed size whatever the macro says (an
            // 8-byte logon ID, a 301-byte text); the slack keeps a macro's
            // short buffer from becoming a write past our memory. Only the
            // size asked for comes back.
            buffers[i].assign(std::max<size_t>(static_cast<size_t>(size) + 1, kBufferSlack), '\0');
            sizes[i] = static_cast<size_t>(size);
            args[i] = reinterpret_cast<intptr_t>(buffers[i].data());
        } else if (p == "ptr") {
            args[i] = lua_isnil(L, idx) ? 0 : static_cast<intptr_t>(argInteger(L, idx, name.c_str()));
        } else {
            args[i] = static_cast<intptr_t>(argInteger(L, idx, name.c_str()));
        }
    }
    intptr_t r = e->invoke(args.data());
    int results = 0;
    if (sig.result == "str") {
        const char* s = reinterpret_cast<const char*>(r);
        if (s)
            lua_pushstring(L, s);
        else
            lua_pushnil(L);
        ++results;
    } else if (sig.result == "i16") {
        lua_pushinteger(L, static_cast<int16_t>(r));
        ++results;
    } else if (sig.result == "u16") {
        lua_pushinteger(L, static_cast<uint16_t>(r));
        ++results;
    } else if (sig.result == "i32") {
        lua_pushinteger(L, static_cast<int32_t>(r));
        ++results;
    } else if (sig.result == "u32") {
        lua_pushinteger(L, static_cast<uint32_t>(r));
        ++results;
    } else if (sig.result != "void") {
        lua_pushinteger(L, static_cast<lua_Integer>(r));
        ++results;
    }
    for (size_t i = 0; i < sig.params.size(); ++i)
        if (sig.params[i] == "buf") {
            const char* text = buffers[i].data();
            lua_pushlstring(L, text, strnlen(text, sizes[i]));
            ++results;
        }
    return results;
}

void pushDeclared(lua_State* L, const std::string& library, const std::string& exportName)
{
    HINSTANCE lib = declaredLibrary(L, library);
    FARPROC proc = GetProcAddress(lib, exportName.c_str());
    if (!proc)
        throw ScriptError("library " + library + " has no export " + exportName);
    // The function keeps the export's own spelling, for its messages.
    const platform::Export* e = findExport(LuaHost::of(L).machine(), lib, proc);
    lua_pushinteger(L, lib);
    lua_pushstring(L, e ? e->name.c_str() : exportName.c_str());
    pushBinding(L, callDeclared, 2);
}

int luaDeclare(lua_State* L)
{
    std::string library = argString(L, 1, "Declare"), exportName = argString(L, 2, "Declare");
    pushDeclared(L, library, exportName);
    return 1;
}

int luaCall(lua_State* L)
{
    int nargs = lua_gettop(L) - 2;
    {
        std::string library = argString(L, 1, "Call"), exportName = argString(L, 2, "Call");
        pushDeclared(L, library, exportName);
    }
    // No C++ object is alive across the call, so its errors may unwind here.
    lua_insert(L, 3);
    lua_call(L, nargs, LUA_MULTRET);
    return lua_gettop(L) - 2;
}

int luaFreeLibrary(lua_State* L)
{
    std::string library = argString(L, 1, "FreeLibrary");
    auto& host = LuaHost::of(L);
    auto it = host.declared.find(library);
    if (it == host.declared.end())
        return pushFailure(L, "library " + library + " was not declared");
    FreeLibrary(it->second);
    host.declared.erase(it);
    lua_pushboolean(L, 1);
    return 1;
}

}  // namespace

void installDeclareBindings(lua_State* L)
{
    setGlobalBinding(L, "Declare", luaDeclare);
    setGlobalBinding(L, "Call", luaCall);
    setGlobalBinding(L, "FreeLibrary", luaFreeLibrary);
    // PCall: Call, with failures as nil and a message.
    const char* pcall = R"lua(
local Call = Call
function PCall(...)
  local results = table.pack(pcall(Call, ...))
  if not results[1] then return nil, results[2] end
  return table.unpack(results, 2, results.n)
end
)lua";
    if (luaL_loadbufferx(L, pcall, std::strlen(pcall), "=PCall", "t") == LUA_OK)
        lua_call(L, 0, 0);
}

}  // namespace host
