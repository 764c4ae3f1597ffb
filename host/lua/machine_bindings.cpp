// The machine family of the Lua host: time, programs, profile files, files,
// environment, the event log and the resource counts.
#include "host/lua/lua_binding.h"
#include "host/lua/lua_host.h"
#include "host/lua/name_suggestion.h"
#include "host/lua/user_support.h"

#include "host/clock_text.h"

#include "platform/kernel/crt.h"
#include "platform/kernel/dos.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/profile/profile.h"

#include <cmath>
#include <ctime>
#include <vector>

namespace host {

namespace {

platform::Machine& machineOf(lua_State* L) { return LuaHost::of(L).machine(); }

// The condition handed to waitFor is never true, so the pause runs for its length, rounded to
// whole milliseconds: 1.5 becomes 2.
int luaSleep(lua_State* L)
{
    double ms = argNumber(L, 1, "Sleep");
    // Longer than any run may last (its virtual time has a ceiling), but
    // within the clock's range.
    constexpr double kLongestSleepMs = 366.0 * 24 * 3600 * 1000;
    // Written as !(ms >= 0) so that NaN, which fails every comparison, is refused along with
    // negative numbers. The upper bound, 31,622,400,000 ms, refuses infinity and keeps llround and
    // the unsigned cast in range.
    if (!(ms >= 0) || ms > kLongestSleepMs)
        throw ScriptError("Sleep: a pause is 0 to a year of milliseconds");
    // The macro's program keeps answering its windows while the macro sleeps.
    waitFor(
        machineOf(L), "Sleep", [] { return false; }, static_cast<uint64_t>(std::llround(ms)));
    return 0;
}

// The answer is the clock's reading itself and the host keeps no record of it, so a script can
// hold several start times at once.
int luaTimerInit(lua_State* L)
{
    lua_pushinteger(L, static_cast<lua_Integer>(machineOf(L).clock().elapsed()));
    return 1;
}

int luaTimerDiff(lua_State* L)
{
    int64_t start = argInteger(L, 1, "TimerDiff");
    int64_t difference = 0;
    // The start can be whatever integer the script passes, so the subtraction is checked: the
    // lowest 64-bit integer would overflow and raises an error. A start later than now does not:
    // with 1000 elapsed and a start of 1500 the answer is -500.
    if (__builtin_sub_overflow(static_cast<int64_t>(machineOf(L).clock().elapsed()), start, &difference))
        throw ScriptError("TimerDiff: " + std::to_string(start) + " is not a time TimerInit answered");
    lua_pushinteger(L, static_cast<lua_Integer>(difference));
    return 1;
}

int luaSetClock(lua_State* L)
{
    std::string text = argString(L, 1, "SetClock");
    // Parsing comes before the clock is touched, so a text that is refused leaves the time as it
    // was.
    auto t = parseClockText(text);
    if (!t)
        throw ScriptError("SetClock: \"" + text + "\" is not a date and time YYYY-MM-DD HH:MM:SS");
    machineOf(L).clock().setTimeOfDay(*t);
    return 0;
}

int luaRun(lua_State* L)
{
    std::string cmd = argString(L, 1, "Run");
    auto show = optInteger(L, 2, "Run");
    // WinExec's result goes to the script as it is. By the Windows convention a value below 32 is
    // an error code, so a program that fails to start is a small number here, not a Lua error.
    lua_pushinteger(L, WinExec(cmd.c_str(), static_cast<UINT>(show.value_or(SW_SHOWNORMAL))));
    return 1;
}

int luaModuleExists(lua_State* L)
{
    std::string name = argString(L, 1, "ModuleExists");
    lua_pushboolean(L, GetModuleHandle(name.c_str()) != 0);
    return 1;
}

// A bare profile name is in the Windows directory, as the system names it.
std::filesystem::path profileHost(lua_State* L, const std::string& file)
{
    auto& dos = machineOf(L).dos();
    // One backslash, slash or colon makes the name a path: "APP.INI" is joined to the Windows
    // directory, while "C:APP.INI" goes through fullPath. The two reading functions need this
    // because they open the host file directly; the writing ones hand the name to the profile API.
    std::string dosPath =
        file.find_first_of("\\/:") == std::string::npos ? dos.windowsDirectory() + "\\" + file : dos.fullPath(file);
    auto host = dos.hostPath(dosPath);
    if (!host)
        throw ScriptError("no drive for " + file);
    return *host;
}

int luaIniRead(lua_State* L)
{
    std::string file = argString(L, 1, "IniRead"), section = argString(L, 2, "IniRead"),
                key = argString(L, 3, "IniRead");
    auto def = optString(L, 4, "IniRead");
    // The optional keeps "not found" apart from an empty value: a found "" is answered as "", and
    // the default, or nil without one, serves only when readString returns nothing.
    auto value = platform::profile::readString(profileHost(L, file), section, key);
    if (value)
        lua_pushlstring(L, value->data(), value->size());
    else if (def)
        lua_pushlstring(L, def->data(), def->size());
    else
        lua_pushnil(L);
    return 1;
}

int luaIniWrite(lua_State* L)
{
    std::string file = argString(L, 1, "IniWrite"), section = argString(L, 2, "IniWrite"),
                key = argString(L, 3, "IniWrite"), value = argString(L, 4, "IniWrite");
    lua_pushboolean(L, WritePrivateProfileString(section.c_str(), key.c_str(), value.c_str(), file.c_str()));
    return 1;
}

int luaIniDelete(lua_State* L)
{
    std::string file = argString(L, 1, "IniDelete"), section = argString(L, 2, "IniDelete");
    auto key = optString(L, 3, "IniDelete");
    // A null value tells the profile API to delete the key, and a null key to delete the whole
    // section, so leaving out the third argument removes every key of the section.
    lua_pushboolean(L, WritePrivateProfileString(section.c_str(), key ? key->c_str() : nullptr, nullptr, file.c_str()));
    return 1;
}

int luaIniReadSection(lua_State* L)
{
    std::string file = argString(L, 1, "IniReadSection"), section = argString(L, 2, "IniReadSection");
    auto rows = platform::profile::readSection(profileHost(L, file), section);
    lua_createtable(L, static_cast<int>(rows.size()), 0);
    int i = 0;
    for (auto& [k, v] : rows) {
        lua_createtable(L, 2, 2);
        lua_pushlstring(L, k.data(), k.size());
        // Each row can be read by position or by name: row[1] equals row.key and row[2] equals
        // row.value. The copy is needed because lua_rawseti and lua_setfield each pop the value
        // they store.
        lua_pushvalue(L, -1);
        lua_rawseti(L, -3, 1);
        lua_setfield(L, -2, "key");
        lua_pushlstring(L, v.data(), v.size());
        lua_pushvalue(L, -1);
        lua_rawseti(L, -3, 2);
        lua_setfield(L, -2, "value");
        lua_rawseti(L, -2, ++i);
    }
    return 1;
}

int luaFileRead(lua_State* L)
{
    std::string path = argString(L, 1, "FileRead");
    crt::UniqueFile f(crt::fopen(path.c_str(), "rb"));
    if (!f)
        return pushFailure(L, "cannot open " + path);
    std::string text;
    char buf[4096];
    size_t n;
    // Bytes are gathered until a read returns none, so an empty file answers "" and not a failure.
    while ((n = crt::fread(buf, 1, sizeof buf, f.get())) > 0)
        text.append(buf, n);
    // The file is closed before the push, which can raise a Lua memory error, so the handle is not
    // held across it.
    f.reset();
    lua_pushlstring(L, text.data(), text.size());
    return 1;
}

int luaFileWrite(lua_State* L)
{
    std::string path = argString(L, 1, "FileWrite"), text = argString(L, 2, "FileWrite");
    // Mode "wb" empties an existing file on opening, so its old contents are gone even when the
    // write then fails.
    crt::UniqueFile f(crt::fopen(path.c_str(), "wb"));
    if (!f)
        return pushFailure(L, "cannot write " + path);
    bool ok = crt::fwrite(text.data(), 1, text.size(), f.get()) == text.size();
    // fclose stands first so that it runs even after a short write; with the operands swapped, a
    // false ok would skip it and leave the file open. release() gives up ownership, so the file is
    // not closed twice. The close counts towards success because buffered data may only be written
    // then.
    ok = crt::fclose(f.release()) == 0 && ok;
    if (!ok)
        return pushFailure(L, "cannot write " + path);
    lua_pushboolean(L, 1);
    return 1;
}

int luaFileExists(lua_State* L)
{
    std::string path = argString(L, 1, "FileExists");
    // Mode 0 asks for existence alone, not for permission to read or write.
    lua_pushboolean(L, crt::_access(path.c_str(), 0) == 0);
    return 1;
}

int luaFileDelete(lua_State* L)
{
    std::string path = argString(L, 1, "FileDelete");
    lua_pushboolean(L, crt::remove(path.c_str()) == 0);
    return 1;
}

int luaDirCreate(lua_State* L)
{
    std::string path = argString(L, 1, "DirCreate");
    auto& dos = machineOf(L).dos();
    auto host = dos.hostPath(dos.fullPath(path));
    std::error_code ec;
    // create_directories returns false when the directory is already there, so is_directory turns
    // that case into success. A path without a host drive answers false before either is tried.
    bool ok = host && (std::filesystem::create_directories(*host, ec) || std::filesystem::is_directory(*host, ec));
    lua_pushboolean(L, ok);
    return 1;
}

int luaEnvGet(lua_State* L)
{
    std::string name = argString(L, 1, "EnvGet");
    // An unset variable answers nil, a variable set to nothing answers "".
    auto v = machineOf(L).dos().getenv(name);
    if (v)
        lua_pushlstring(L, v->data(), v->size());
    else
        lua_pushnil(L);
    return 1;
}

int luaEnvSet(lua_State* L)
{
    std::string name = argString(L, 1, "EnvSet");
    auto value = optString(L, 2, "EnvSet");
    if (value)
        machineOf(L).dos().setenv(name, *value);
    else
        machineOf(L).dos().unsetenv(name);
    return 0;
}

int luaEvents(lua_State* L)
{
    auto kind = optString(L, 1, "Events");
    auto& log = machineOf(L).events();
    // Both branches give a vector separate from the log's own list, and the Lua tables are built
    // from that.
    auto events =
        kind ? log.ofKind(*kind) : std::vector<platform::LoggedEvent>(log.events().begin(), log.events().end());
    lua_createtable(L, static_cast<int>(events.size()), 0);
    int i = 0;
    for (auto& e : events) {
        lua_createtable(L, 0, static_cast<int>(e.fields.size()) + 1);
        // The kind is stored before the fields, so a field that is itself called "kind" would
        // replace it.
        lua_pushstring(L, e.kind.c_str());
        lua_setfield(L, -2, "kind");
        for (auto& [k, v] : e.fields) {
            lua_pushlstring(L, v.data(), v.size());
            lua_setfield(L, -2, k.c_str());
        }
        lua_rawseti(L, -2, ++i);
    }
    // The dropped count is the whole log's, even when the events were filtered by kind. Its string
    // key leaves the numbered entries from 1 upwards undisturbed.
    lua_pushinteger(L, static_cast<lua_Integer>(log.dropped()));
    lua_setfield(L, -2, "dropped");
    return 1;
}

int luaClearEvents(lua_State* L)
{
    machineOf(L).events().clear();
    return 0;
}

int luaResources(lua_State* L)
{
    auto counts = machineOf(L).accounting().snapshot();
    lua_createtable(L, 0, static_cast<int>(counts.size()));
    for (auto& [k, v] : counts) {
        lua_pushinteger(L, v);
        lua_setfield(L, -2, k.c_str());
    }
    return 1;
}

std::string joinForPrint(lua_State* L, const char* sep)
{
    std::string out;
    // The count is taken once, before luaL_tolstring starts pushing its results on the same stack.
    int n = lua_gettop(L);
    for (int i = 1; i <= n; ++i) {
        if (i > 1)
            out += sep;
        size_t len = 0;
        // luaL_tolstring honours __tostring and leaves its string on the stack. The pointer is
        // good only while that string stays there, so the append comes before the pop.
        const char* s = luaL_tolstring(L, i, &len);
        out.append(s, len);
        lua_pop(L, 1);
    }
    return out;
}

int luaPrint(lua_State* L)
{
    // Print(1, "a") writes 1, a tab, a and a newline; ConsoleWrite takes one text and adds
    // nothing. Both need the host's write function to be set, since calling an empty std::function
    // throws.
    std::string text = joinForPrint(L, "\t") + "\n";
    LuaHost::of(L).write(text);
    return 0;
}

int luaConsoleWrite(lua_State* L)
{
    std::string text = argString(L, 1, "ConsoleWrite");
    LuaHost::of(L).write(text);
    return 0;
}

int luaOpt(lua_State* L)
{
    std::string name = argString(L, 1, "Opt");
    auto& host = LuaHost::of(L);
    // A missing or nil second argument only queries. Each branch pushes the old value before it
    // changes anything, so a script can keep the answer of Opt("WinTitleMatchMode", 2) and pass it
    // back later to restore the setting.
    bool set = !lua_isnoneornil(L, 2);
    if (name == "WinWaitTimeout") {
        lua_pushnumber(L, host.winWaitTimeoutSeconds);
        if (set)
            host.winWaitTimeoutSeconds = argNumber(L, 2, "Opt");
    } else if (name == "WinTitleMatchMode") {
        lua_pushinteger(L, host.winTitleMatchMode);
        if (set) {
            auto mode = argInteger(L, 2, "Opt");
            // The check precedes the assignment, so a refused mode leaves the setting unchanged.
            if (mode != 1 && mode != 2)
                throw ScriptError("Opt: WinTitleMatchMode is 1 or 2");
            host.winTitleMatchMode = static_cast<int>(mode);
        }
    } else if (name == "StepFailure") {
        lua_pushstring(L, host.stepFailureRaises ? "raise" : "answer");
        if (set) {
            std::string mode = argString(L, 2, "Opt");
            if (mode != "raise" && mode != "answer")
                throw ScriptError("Opt: StepFailure is \"raise\" or \"answer\"");
            host.stepFailureRaises = mode == "raise";
        }
    } else {
        // A new option has to be added in three places: a branch above, the list for the
        // suggestion and the text of the message.
        throw ScriptError("Opt: unknown option " + name +
                          didYouMean(name, {"WinWaitTimeout", "WinTitleMatchMode", "StepFailure"}) +
                          " (the options are WinWaitTimeout, WinTitleMatchMode and StepFailure)");
    }
    return 1;
}

int luaUser(lua_State* L)
{
    argFunction(L, 1, "User");
    LuaHost::of(L).startUser(L, 1);
    return 0;
}

int luaUserDone(lua_State* L)
{
    // The answer covers the users together; there is no argument to ask about a single one.
    lua_pushboolean(L, LuaHost::of(L).usersDone());
    return 1;
}

}  // namespace

void installMachineBindings(lua_State* L)
{
    // Each function repeats its own name in the argument helpers for error messages, so renaming
    // an entry here means changing those strings too.
    const std::pair<const char*, BindingFn> fns[] = {
        {"Sleep", luaSleep},
        {"TimerInit", luaTimerInit},
        {"TimerDiff", luaTimerDiff},
        {"SetClock", luaSetClock},
        {"Run", luaRun},
        {"ModuleExists", luaModuleExists},
        {"IniRead", luaIniRead},
        {"IniWrite", luaIniWrite},
        {"IniDelete", luaIniDelete},
        {"IniReadSection", luaIniReadSection},
        {"FileRead", luaFileRead},
        {"FileWrite", luaFileWrite},
        {"FileExists", luaFileExists},
        {"FileDelete", luaFileDelete},
        {"DirCreate", luaDirCreate},
        {"EnvGet", luaEnvGet},
        {"EnvSet", luaEnvSet},
        {"Events", luaEvents},
        {"ClearEvents", luaClearEvents},
        {"Resources", luaResources},
        {"Print", luaPrint},
        {"ConsoleWrite", luaConsoleWrite},
        {"Opt", luaOpt},
        {"User", luaUser},
        {"UserDone", luaUserDone},
    };
    for (auto& [name, fn] : fns)
        setGlobalBinding(L, name, fn);
}

}  // namespace host
