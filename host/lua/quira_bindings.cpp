// The research client family of the Lua host, Quira.*: the stand-in's
// screen and status, scripted answers to its DDE transactions, its latency,
// corpus, logon ID and transcript (standins/research/control.h).
//
// Handlers run in the research client's task, each call on a Lua thread of
// its own, before the built-in behaviour. Their table is kept in the
// registry and looked up at each transaction, so Quira.Handle{} again
// replaces them; the machine's stand-in never holds a Lua value itself.
#include "host/lua/lua_binding.h"
#include "host/lua/lua_host.h"

#include "standins/research/control.h"
#include "standins/research/corpus_generator.h"

#include <cstring>

namespace host {

namespace {

using standin::research::CommandReply;
using standin::research::Handlers;
using standin::research::RequestReply;
using standin::research::ResearchClientControl;

const char kNoAnswerKey = 'N';
const char kHandlersKey = 'Q';

ResearchClientControl& control(lua_State* L) { return ResearchClientControl::of(LuaHost::of(L).machine()); }

bool isNoAnswer(lua_State* T, int index)
{
    index = lua_absindex(T, index);
    lua_rawgetp(T, LUA_REGISTRYINDEX, &kNoAnswerKey);
    bool same = lua_rawequal(T, index, -1) != 0;
    lua_pop(T, 1);
    return same;
}

// How one handler's answer reads: Builtin for nil, or the reply; an error
// text for an answer of the wrong kind.
struct HandlerResult {
    bool ran = false;     // false: no handler of that kind is set
    int type = LUA_TNIL;  // the answer's Lua type
    std::string typeName;
    bool noAnswer = false;  // it was Quira.NoAnswer
    bool flag = false;      // a boolean answer's value
    std::string text;       // a text answer
};

// Calls handlers[kind](args...) in the calling task (the research client's).
HandlerResult callHandler(LuaHost& host, const char* kind, const std::vector<std::string>& args)
{
    HandlerResult r;
    std::string error;
    bool ok = host.callInTask(
        [&](lua_State* T) {
            lua_rawgetp(T, LUA_REGISTRYINDEX, &kHandlersKey);
            if (lua_istable(T, -1))
                lua_getfield(T, -1, kind);
            else
                lua_pushnil(T);
            lua_remove(T, -2);
            r.ran = lua_isfunction(T, -1);
            if (!r.ran) {
                // Nothing to call: a function that answers nil stands in.
                lua_pop(T, 1);
                lua_pushcfunction(T, [](lua_State*) { return 0; });
                return 0;
            }
            for (auto& a : args)
                lua_pushlstring(T, a.data(), a.size());
            return static_cast<int>(args.size());
        },
        1,
        [&](lua_State* T) {
            r.type = lua_type(T, -1);
            r.typeName = luaL_typename(T, -1);
            r.noAnswer = isNoAnswer(T, -1);
            if (r.type == LUA_TBOOLEAN)
                r.flag = lua_toboolean(T, -1) != 0;
            if (r.type == LUA_TSTRING) {
                size_t n = 0;
                const char* s = lua_tolstring(T, -1, &n);
                r.text.assign(s, n);
            }
        },
        error);
    if (!ok)
        throw ScriptError("Quira.Handle " + std::string(kind) + " handler: " + error);
    return r;
}

[[noreturn]] void wrongAnswer(const char* kind, const char* allowed, const HandlerResult& r)
{
    throw ScriptError(std::string("Quira.Handle: a ") + kind + " handler returns " + allowed + ", not " +
                      (r.type == LUA_TBOOLEAN ? "true" : "a " + r.typeName));
}

RequestReply requestReply(LuaHost& host, const std::string& item)
{
    HandlerResult r = callHandler(host, "request", {item});
    if (r.noAnswer)
        return RequestReply::noAnswer();
    switch (r.type) {
    case LUA_TNIL: return RequestReply::builtin();
    case LUA_TSTRING: return RequestReply::answer(r.text);
    case LUA_TBOOLEAN:
        if (!r.flag)
            return RequestReply::noData();
        break;
    default: break;
    }
    wrongAnswer("request", "a text, false, Quira.NoAnswer or nil", r);
}

CommandReply commandReply(LuaHost& host, const char* kind, const std::vector<std::string>& args)
{
    HandlerResult r = callHandler(host, kind, args);
    if (r.noAnswer)
        return CommandReply::noAnswer();
    if (r.type == LUA_TNIL)
        return CommandReply::builtin();
    if (r.type == LUA_TBOOLEAN)
        return r.flag ? CommandReply::acknowledge() : CommandReply::refuse();
    wrongAnswer(kind, "true, false, Quira.NoAnswer or nil", r);
}

int luaHandle(lua_State* L)
{
    if (!lua_istable(L, 1))
        throw ScriptError(std::string("Quira.Handle: argument 1 must be a table of handlers, got ") +
                          luaL_typename(L, 1));
    // A copy with the three handlers only, so later changes to the script's
    // table do not reach the client unseen.
    lua_createtable(L, 0, 3);
    bool any[3] = {false, false, false};
    const char* kinds[3] = {"request", "poke", "execute"};
    lua_pushnil(L);
    while (lua_next(L, 1) != 0) {
        const char* key = lua_type(L, -2) == LUA_TSTRING ? lua_tostring(L, -2) : nullptr;
        int which = -1;
        for (int i = 0; i < 3 && key; ++i)
            if (std::strcmp(key, kinds[i]) == 0)
                which = i;
        if (which < 0) {
            lua_pop(L, 3);
            throw ScriptError("Quira.Handle: the handlers are request, poke and execute");
        }
        if (!lua_isfunction(L, -1)) {
            lua_pop(L, 3);
            throw ScriptError(std::string("Quira.Handle: ") + kinds[which] + " must be a function");
        }
        any[which] = true;
        lua_setfield(L, -3, kinds[which]);
    }
    lua_rawsetp(L, LUA_REGISTRYINDEX, &kHandlersKey);

    LuaHost* host = &LuaHost::of(L);
    Handlers handlers;
    if (any[0])
        handlers.request = [host](const std::string& item) { return requestReply(*host, item); };
    if (any[1])
        handlers.poke = [host](const std::string& item, const std::string& value) {
            return commandReply(*host, "poke", {item, value});
        };
    if (any[2])
        handlers.execute = [host](const std::string& command) { return commandReply(*host, "execute", {command}); };
    control(L).handle(std::move(handlers));
    return 0;
}

int luaScreen(lua_State* L)
{
    auto lines = control(L).screen();
    lua_createtable(L, static_cast<int>(lines.size()), 0);
    for (size_t i = 0; i < lines.size(); ++i) {
        lua_pushlstring(L, lines[i].data(), lines[i].size());
        lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
    }
    return 1;
}

int luaSetScreen(lua_State* L)
{
    if (!lua_istable(L, 1))
        throw ScriptError(std::string("Quira.SetScreen: argument 1 must be a list of lines, got ") +
                          luaL_typename(L, 1));
    std::vector<std::string> lines;
    lua_Integer n = static_cast<lua_Integer>(lua_rawlen(L, 1));
    for (lua_Integer i = 1; i <= n; ++i) {
        lua_rawgeti(L, 1, i);
        bool text = lua_type(L, -1) == LUA_TSTRING;
        if (text)
            lines.emplace_back(lua_tostring(L, -1));
        lua_pop(L, 1);
        if (!text)
            throw ScriptError("Quira.SetScreen: line " + std::to_string(i) + " is not a string");
    }
    std::string error = control(L).setScreen(std::move(lines));
    if (!error.empty())
        return pushFailure(L, error);
    lua_pushboolean(L, 1);
    return 1;
}

int luaSetStatus(lua_State* L)
{
    std::string text = argString(L, 1, "Quira.SetStatus");
    auto status = standin::research::statusFromText(text);
    if (!status)
        throw ScriptError("Quira.SetStatus: " + text + " is none of OFFLINE, DIALING, BUSY, READY, TIMEOUT");
    control(L).setStatus(*status);
    return 0;
}

int luaStatus(lua_State* L)
{
    lua_pushstring(L, standin::research::statusText(control(L).status()));
    return 1;
}

int luaSetLatency(lua_State* L)
{
    int64_t ms = argInteger(L, 1, "Quira.SetLatency");
    if (ms < 0 || ms > 24 * 3600 * 1000)
        throw ScriptError("Quira.SetLatency: a latency is 0 to 86400000 ms");
    control(L).setLatency(static_cast<uint32_t>(ms));
    return 0;
}

int luaSetAnswerTime(lua_State* L)
{
    if (lua_isnoneornil(L, 1)) {
        control(L).setAnswerTime(std::nullopt);
        return 0;
    }
    int64_t ms = argInteger(L, 1, "Quira.SetAnswerTime");
    if (ms < 0 || ms > 24 * 3600 * 1000)
        throw ScriptError("Quira.SetAnswerTime: an answer time is 0 to 86400000 ms, or nil");
    control(L).setAnswerTime(static_cast<uint32_t>(ms));
    return 0;
}

int luaLoadCorpus(lua_State* L)
{
    std::string path = argString(L, 1, "Quira.LoadCorpus");
    std::string error = control(L).loadCorpus(path);
    if (!error.empty())
        return pushFailure(L, error);
    lua_pushboolean(L, 1);
    return 1;
}

int luaSetLogonId(lua_State* L)
{
    control(L).setLogonId(argString(L, 1, "Quira.SetLogonId"));
    return 0;
}

// Scripts of a refused library's prompt: from now on the client answers
// that the library is not a correct one for the account.
int luaRefuseLibrary(lua_State* L)
{
    std::string name = argString(L, 1, "Quira.RefuseLibrary");
    if (name.empty())
        throw ScriptError("Quira.RefuseLibrary: the library's name is empty");
    control(L).refuseLibrary(name);
    return 0;
}

// A long run that reads the transcript as it goes can forget what it has
// read, so the record does not grow with the run.
int luaClearTranscript(lua_State* L)
{
    control(L).transcriptLog().clear();
    return 0;
}

int luaTranscript(lua_State* L)
{
    const auto& entries = control(L).transcript();
    lua_createtable(L, static_cast<int>(entries.size()), 0);
    int i = 0;
    for (const auto& e : entries) {
        lua_createtable(L, 0, 9);
        lua_pushinteger(L, static_cast<lua_Integer>(e.timeMs));
        lua_setfield(L, -2, "time");
        setStringField(L, "kind", e.kind);
        setStringField(L, "topic", e.topic);
        setStringField(L, "item", e.item);
        setStringField(L, "data", e.data);
        setStringField(L, "outcome", e.outcome);
        setStringField(L, "answer", e.answer);
        lua_pushboolean(L, e.scripted);
        lua_setfield(L, -2, "scripted");
        setStringField(L, "text", e.text());
        lua_pushinteger(L, static_cast<lua_Integer>(e.count));
        lua_setfield(L, -2, "count");
        lua_pushinteger(L, static_cast<lua_Integer>(e.lastTimeMs));
        lua_setfield(L, -2, "last");
        lua_rawseti(L, -2, ++i);
    }
    lua_pushinteger(L, static_cast<lua_Integer>(control(L).transcriptLog().dropped()));
    lua_setfield(L, -2, "dropped");
    return 1;
}

// The client opens its "Download to File" dialog when it next reads its
// queue; nil, "not running" without a client.
int luaOpenDownloadDialog(lua_State* L)
{
    if (!control(L).openDownloadDialog()) {
        lua_pushnil(L);
        lua_pushstring(L, "not running");
        return 2;
    }
    lua_pushboolean(L, 1);
    return 1;
}

// The larger sample service's corpus text, for a script to write and load:
// Quira.GenerateCorpus([seed [, cases]]).
constexpr int64_t kMaxGeneratedCases = 20000;

int luaGenerateCorpus(lua_State* L)
{
    standin::research::CorpusSize size;
    if (auto seed = optInteger(L, 1, "Quira.GenerateCorpus"))
        size.seed = static_cast<uint32_t>(*seed);
    if (auto cases = optInteger(L, 2, "Quira.GenerateCorpus")) {
        if (*cases < 0 || *cases > kMaxGeneratedCases)
            throw ScriptError("Quira.GenerateCorpus: the number of cases must be from 0 to " +
                              std::to_string(kMaxGeneratedCases));
        size.cases = static_cast<int>(*cases);
    }
    const std::string text = standin::research::generatedCorpusText(size);
    lua_pushlstring(L, text.data(), text.size());
    return 1;
}

}  // namespace

void installQuiraBindings(lua_State* L)
{
    lua_createtable(L, 0, 14);
    setBinding(L, "Screen", luaScreen);
    setBinding(L, "SetScreen", luaSetScreen);
    setBinding(L, "SetStatus", luaSetStatus);
    setBinding(L, "Status", luaStatus);
    setBinding(L, "Handle", luaHandle);
    setBinding(L, "SetLatency", luaSetLatency);
    setBinding(L, "SetAnswerTime", luaSetAnswerTime);
    setBinding(L, "LoadCorpus", luaLoadCorpus);
    setBinding(L, "GenerateCorpus", luaGenerateCorpus);
    setBinding(L, "SetLogonId", luaSetLogonId);
    setBinding(L, "Transcript", luaTranscript);
    setBinding(L, "ClearTranscript", luaClearTranscript);
    setBinding(L, "RefuseLibrary", luaRefuseLibrary);
    setBinding(L, "OpenDownloadDialog", luaOpenDownloadDialog);
    // Quira.NoAnswer: a value of its own, compared by identity.
    lua_createtable(L, 0, 0);
    lua_createtable(L, 0, 2);
    lua_pushstring(L, "Quira.NoAnswer");
    lua_setfield(L, -2, "__name");
    lua_pushcfunction(L, [](lua_State* S) {
        lua_pushstring(S, "Quira.NoAnswer");
        return 1;
    });
    lua_setfield(L, -2, "__tostring");
    lua_setmetatable(L, -2);
    lua_pushvalue(L, -1);
    lua_rawsetp(L, LUA_REGISTRYINDEX, &kNoAnswerKey);
    lua_setfield(L, -2, "NoAnswer");
    lua_setglobal(L, "Quira");

    // The stand-in outlives the script: take the handlers back at its end.
    LuaHost& host = LuaHost::of(L);
    platform::Machine* machine = &host.machine();
    host.atClose([machine] { ResearchClientControl::of(*machine).handle({}); });
}

}  // namespace host
