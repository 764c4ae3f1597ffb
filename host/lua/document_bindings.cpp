// The macro family of the Lua host that reaches the program the macro runs
// in: MacroWindow() and Doc.* on its active document. A script run
// without a host program (tessaline run --bare) has neither.
//
// MacroVariable(name) reads a macro variable of the program (WordPerfect's,
// set through SHWIN20.DLL).
// Doc.Selection() is the selected text, "" when nothing is selected.
// Doc.Save(path) saves to a DOS path; Doc.Save() is the program's own File
// Save, which asks for a new document's name in the Save As dialog (and
// answers nil, "cancelled" when the person cancels it).
#include "host/lua/lua_binding.h"
#include "host/lua/lua_host.h"
#include "host/lua/macro_host.h"

namespace host {

namespace {

constexpr const char* kNoHostProgram = "the macro runs in no program (the machine has no word processor)";
constexpr const char* kHostEnded = "the program the macro ran in has ended";

MacroHost& hostProgram(lua_State* L, const char* what)
{
    MacroHost* host = LuaHost::of(L).currentMacroHost();
    if (!host)
        throw ScriptError(std::string(what) + ": " + kNoHostProgram);
    return *host;
}

int result(lua_State* L, const std::string& failure)
{
    if (!failure.empty())
        return pushFailure(L, failure);
    lua_pushboolean(L, 1);
    return 1;
}

int luaMacroWindow(lua_State* L)
{
    HWND window = hostProgram(L, "MacroWindow").window();
    if (!window)
        return pushFailure(L, kHostEnded);
    lua_pushinteger(L, window);
    return 1;
}

int luaDocText(lua_State* L)
{
    auto text = hostProgram(L, "Doc.Text").text();
    if (!text)
        return pushFailure(L, kHostEnded);
    lua_pushlstring(L, text->data(), text->size());
    return 1;
}

int luaDocSelection(lua_State* L)
{
    auto text = hostProgram(L, "Doc.Selection").selection();
    if (!text)
        return pushFailure(L, kHostEnded);
    lua_pushlstring(L, text->data(), text->size());
    return 1;
}

int luaMacroVariable(lua_State* L)
{
    std::string name = argString(L, 1, "MacroVariable"), value;
    std::string failure = hostProgram(L, "MacroVariable").variable(name, value);
    if (!failure.empty())
        return pushFailure(L, failure);
    lua_pushlstring(L, value.data(), value.size());
    return 1;
}

int luaDocInsert(lua_State* L)
{
    std::string text = argString(L, 1, "Doc.Insert");
    return result(L, hostProgram(L, "Doc.Insert").insert(text));
}

int luaDocPaste(lua_State* L) { return result(L, hostProgram(L, "Doc.Paste").paste()); }
int luaDocNew(lua_State* L) { return result(L, hostProgram(L, "Doc.New").newDocument()); }

int luaDocSave(lua_State* L)
{
    auto path = optString(L, 1, "Doc.Save");
    return result(L, hostProgram(L, "Doc.Save").save(path));
}

}  // namespace

void installDocumentBindings(lua_State* L)
{
    setGlobalBinding(L, "MacroWindow", luaMacroWindow);
    setGlobalBinding(L, "MacroVariable", luaMacroVariable);
    lua_createtable(L, 0, 6);
    setBinding(L, "Text", luaDocText);
    setBinding(L, "Selection", luaDocSelection);
    setBinding(L, "Insert", luaDocInsert);
    setBinding(L, "Paste", luaDocPaste);
    setBinding(L, "New", luaDocNew);
    setBinding(L, "Save", luaDocSave);
    lua_setglobal(L, "Doc");
}

}  // namespace host
