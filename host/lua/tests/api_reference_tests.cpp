// The Lua reference (host/API.md) and the functions the host registers must
// name the same things: a function added without its entry, or an entry
// left after its function went, fails here with the names.
#include "host/lua/lua_host.h"

#include <gtest/gtest.h>

extern "C" {
#include <lauxlib.h>
#include <lualib.h>
}

#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

std::set<std::string> globalNames(lua_State* L)
{
    std::set<std::string> names;
    lua_pushglobaltable(L);
    lua_pushnil(L);
    while (lua_next(L, -2) != 0) {
        if (lua_type(L, -2) == LUA_TSTRING)
            names.insert(lua_tostring(L, -2));
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return names;
}

// What the host adds to Lua's own globals: each global function, and for a
// table each of its fields as Table.Field.
std::set<std::string> registeredNames(lua_State* L)
{
    lua_State* plain = luaL_newstate();
    luaL_openlibs(plain);
    std::set<std::string> standard = globalNames(plain);
    lua_close(plain);

    std::set<std::string> names;
    for (const std::string& name : globalNames(L)) {
        if (standard.count(name))
            continue;
        lua_getglobal(L, name.c_str());
        if (lua_istable(L, -1)) {
            lua_pushnil(L);
            while (lua_next(L, -2) != 0) {
                if (lua_type(L, -2) == LUA_TSTRING)
                    names.insert(name + "." + lua_tostring(L, -2));
                lua_pop(L, 1);
            }
        } else {
            names.insert(name);
        }
        lua_pop(L, 1);
    }
    return names;
}

// The reference's entries: a heading "### `Name(arguments)`" (or
// "### `Table.Name`") documents one name.
std::set<std::string> documentedNames(const std::string& reference)
{
    std::set<std::string> names;
    std::istringstream lines(reference);
    std::string line;
    const std::regex entry(R"(^### `([A-Za-z_][A-Za-z0-9_.]*))");
    std::smatch m;
    while (std::getline(lines, line))
        if (std::regex_search(line, m, entry))
            names.insert(m[1]);
    return names;
}

std::string readReference()
{
    const char* source = std::getenv("TESSALINE_SOURCE_DIR");
    std::ifstream in(std::string(source ? source : ".") + "/host/API.md");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string listed(const std::set<std::string>& names)
{
    std::string out;
    for (const auto& n : names)
        out += " " + n;
    return out;
}

TEST(ApiReference, NamesEveryRegisteredFunctionAndNothingElse)
{
    std::string reference = readReference();
    ASSERT_FALSE(reference.empty()) << "host/API.md cannot be read (TESSALINE_SOURCE_DIR)";
    platform::Machine machine;
    host::LuaHost lua(machine);
    std::set<std::string> registered = registeredNames(lua.state());
    std::set<std::string> documented = documentedNames(reference);
    ASSERT_TRUE(registered.count("WinWait") && registered.count("Quira.Handle")) << listed(registered);

    std::set<std::string> undocumented, unknown;
    for (const auto& n : registered)
        if (!documented.count(n))
            undocumented.insert(n);
    for (const auto& n : documented)
        if (!registered.count(n))
            unknown.insert(n);
    EXPECT_TRUE(undocumented.empty()) << "registered but missing from host/API.md:" << listed(undocumented);
    EXPECT_TRUE(unknown.empty()) << "named in host/API.md but not registered:" << listed(unknown);
}

// Every example in the reference is Lua a script could hold: each ```lua
// block compiles.
TEST(ApiReference, EveryExampleCompiles)
{
    std::string reference = readReference();
    ASSERT_FALSE(reference.empty());
    std::istringstream lines(reference);
    std::string line, block;
    bool inBlock = false;
    int examples = 0, blockStart = 0, lineNo = 0;
    lua_State* L = luaL_newstate();
    while (std::getline(lines, line)) {
        ++lineNo;
        if (!inBlock && line == "```lua") {
            inBlock = true;
            block.clear();
            blockStart = lineNo;
        } else if (inBlock && line == "```") {
            inBlock = false;
            ++examples;
            if (luaL_loadstring(L, block.c_str()) != LUA_OK)
                ADD_FAILURE() << "host/API.md:" << blockStart << ": " << lua_tostring(L, -1);
            lua_settop(L, 0);
        } else if (inBlock) {
            block += line + "\n";
        }
    }
    lua_close(L);
    EXPECT_FALSE(inBlock) << "a ```lua block without its end";
    EXPECT_GT(examples, 0);
}

}  // namespace
