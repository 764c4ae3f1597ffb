// The clipboard family of the Lua host: its text, read and replaced as a
// program does it (clipboard_text.h), so a script sees and leaves exactly
// what the system's own code would.
#include "host/lua/clipboard_text.h"
#include "host/lua/lua_binding.h"
#include "host/lua/lua_host.h"

namespace host {

namespace {

int luaClipGet(lua_State* L)
{
    std::string why;
    std::optional<std::string> text = readClipboardText(why);
    if (!text)
        return pushFailure(L, why);
    lua_pushlstring(L, text->data(), text->size());
    return 1;
}

int luaClipPut(lua_State* L)
{
    std::string text = argString(L, 1, "ClipPut");
    if (text.find('\0') != std::string::npos)
        throw ScriptError("ClipPut: the text holds a NUL character");
    std::string why;
    if (!writeClipboardText(text, why))
        return pushFailure(L, why);
    lua_pushboolean(L, 1);
    return 1;
}

}  // namespace

void installClipboardBindings(lua_State* L)
{
    setGlobalBinding(L, "ClipGet", luaClipGet);
    setGlobalBinding(L, "ClipPut", luaClipPut);
}

}  // namespace host
