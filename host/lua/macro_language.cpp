// The Lua host as the word processors' macro language: a program that runs
// a macro from its menus (Word's Tools Macro and QUIRA-MERVA items) hands
// the macro's text here, and it runs as a text chunk on a fresh Lua thread
// of the program's task, with the program's arguments as `...`, sharing
// the script's state (its globals and declared functions).
#include "host/lua/lua_host.h"

#include "standins/common/macro_language.h"

extern "C" {
#include <lauxlib.h>
}

namespace host {

void installMacroLanguage(LuaHost& host)
{
    standin::MacroLanguage& language = standin::MacroLanguage::of(host.machine());
    language.setRunner(
        [&host](const std::string& name, const std::string& text, const std::vector<std::string>& args) -> std::string {
            std::string loadError, error;
            bool ran = host.callInTask(
                [&](lua_State* T) {
                    std::string chunk = "=" + name;
                    if (luaL_loadbufferx(T, text.data(), text.size(), chunk.c_str(), "t") != LUA_OK) {
                        loadError = lua_tostring(T, -1);
                        lua_pop(T, 1);
                        lua_pushcfunction(T, [](lua_State*) { return 0; });
                        return 0;
                    }
                    for (const std::string& a : args)
                        lua_pushlstring(T, a.data(), a.size());
                    return static_cast<int>(args.size());
                },
                0, nullptr, error);
            if (!loadError.empty())
                return loadError;
            return ran ? std::string() : error;
        });
    host.atClose([&language] { language.setRunner(nullptr); });
}

}  // namespace host
