// The DDE family of the Lua host: a script plays a DDE client of the
// machine's servers (the research client, later the word processors), one
// conversation per call, as a WordBasic macro's DDEInitiate, DDERequest$,
// DDEPoke or DDEExecute and DDETerminate would. The call waits in the
// calling task, dispatching its messages, until the answer or the time-out.
//
//   DdeRequest(service, topic, item [, timeout])       the text, or nil, why
//   DdePoke(service, topic, item, value [, timeout])   true, or nil, why
//   DdeExecute(service, topic, command [, timeout])    true, or nil, why
//
// Why is one of "no conversation", "no data", "refused", "timeout", "busy"
// or the DDEML error's number.
#include "host/lua/lua_binding.h"
#include "host/lua/lua_host.h"
#include "host/lua/user_support.h"

#include "platform/ddeml/ddeml.h"
#include "platform/user/winuser_constants.h"

#include <vector>

namespace host {

namespace {

HDDEDATA clientCallback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, DWORD, DWORD) { return 0; }

std::string why(UINT error)
{
    switch (error) {
    case DMLERR_NO_CONV_ESTABLISHED: return "no conversation";
    case DMLERR_NOTPROCESSED: return "no data";
    case DMLERR_DATAACKTIMEOUT:
    case DMLERR_POKEACKTIMEOUT:
    case DMLERR_EXECACKTIMEOUT: return "timeout";
    case DMLERR_BUSY: return "busy";
    default: return "DDEML error " + std::to_string(error);
    }
}

// One client instance, its two names and its conversation, released
// however the call ends.
class Conversation {
public:
    Conversation(const std::string& service, const std::string& topic)
    {
        if (DdeInitialize(&instance_, clientCallback, APPCMD_CLIENTONLY, 0) != DMLERR_NO_ERROR) {
            instance_ = 0;
            return;
        }
        service_ = DdeCreateStringHandle(instance_, service.c_str(), CP_WINANSI);
        topic_ = DdeCreateStringHandle(instance_, topic.c_str(), CP_WINANSI);
        conversation_ = DdeConnect(instance_, service_, topic_, nullptr);
    }
    ~Conversation()
    {
        if (conversation_)
            DdeDisconnect(conversation_);
        for (HSZ h : {service_, topic_, item_})
            if (h)
                DdeFreeStringHandle(instance_, h);
        if (instance_)
            DdeUninitialize(instance_);
    }
    Conversation(const Conversation&) = delete;
    Conversation& operator=(const Conversation&) = delete;

    bool connected() const { return conversation_ != 0; }
    UINT lastError() const { return instance_ ? DdeGetLastError(instance_) : DMLERR_DLL_NOT_INITIALIZED; }

    HDDEDATA transact(const std::string& item, const std::string* data, UINT type, DWORD timeoutMs)
    {
        item_ = item.empty() ? 0 : DdeCreateStringHandle(instance_, item.c_str(), CP_WINANSI);
        DWORD result = 0;
        const BYTE* bytes = data ? reinterpret_cast<const BYTE*>(data->c_str()) : nullptr;
        DWORD size = data ? static_cast<DWORD>(data->size() + 1) : 0;
        return DdeClientTransaction(bytes, size, conversation_, item_, CF_TEXT, type, timeoutMs, &result);
    }

private:
    DWORD instance_ = 0;
    HSZ service_ = 0;
    HSZ topic_ = 0;
    HSZ item_ = 0;
    HCONV conversation_ = 0;
};

// A DDE time-out in milliseconds; the longest finite one DDEML takes
// stands for "no time-out".
DWORD ddeTimeout(lua_State* L, int index, const char* what)
{
    constexpr uint64_t kLongestMs = 0xFFFFFFFEull;  // TIMEOUT_ASYNC is the next value
    auto ms = waitTimeoutArg(L, index, what);
    return static_cast<DWORD>(ms && *ms < kLongestMs ? *ms : kLongestMs);
}

int luaDdeRequest(lua_State* L)
{
    std::string service = argString(L, 1, "DdeRequest"), topic = argString(L, 2, "DdeRequest"),
                item = argString(L, 3, "DdeRequest");
    DWORD timeout = ddeTimeout(L, 4, "DdeRequest");
    std::string text;
    {
        Conversation c(service, topic);
        if (!c.connected())
            return pushFailure(L, why(c.lastError()));
        HDDEDATA data = c.transact(item, nullptr, XTYP_REQUEST, timeout);
        if (!data)
            return pushFailure(L, why(c.lastError()));
        DWORD size = DdeGetData(data, nullptr, 0, 0);
        std::vector<char> bytes(size + 1, '\0');
        DdeGetData(data, reinterpret_cast<LPBYTE>(bytes.data()), size, 0);
        DdeFreeDataHandle(data);
        text = bytes.data();  // a text ends at its terminator
    }
    lua_pushlstring(L, text.data(), text.size());
    return 1;
}

int transactCommand(lua_State* L, const std::string& service, const std::string& topic, const std::string& item,
                    const std::string& data, UINT type, DWORD timeout)
{
    {
        Conversation c(service, topic);
        if (!c.connected())
            return pushFailure(L, why(c.lastError()));
        if (!c.transact(item, &data, type, timeout)) {
            UINT error = c.lastError();
            return pushFailure(L, error == DMLERR_NOTPROCESSED ? "refused" : why(error));
        }
    }
    lua_pushboolean(L, 1);
    return 1;
}

int luaDdePoke(lua_State* L)
{
    std::string service = argString(L, 1, "DdePoke"), topic = argString(L, 2, "DdePoke"),
                item = argString(L, 3, "DdePoke"), value = argString(L, 4, "DdePoke");
    return transactCommand(L, service, topic, item, value, XTYP_POKE, ddeTimeout(L, 5, "DdePoke"));
}

int luaDdeExecute(lua_State* L)
{
    std::string service = argString(L, 1, "DdeExecute"), topic = argString(L, 2, "DdeExecute"),
                command = argString(L, 3, "DdeExecute");
    return transactCommand(L, service, topic, "", command, XTYP_EXECUTE, ddeTimeout(L, 4, "DdeExecute"));
}

}  // namespace

void installDdeBindings(lua_State* L)
{
    setGlobalBinding(L, "DdeRequest", luaDdeRequest);
    setGlobalBinding(L, "DdePoke", luaDdePoke);
    setGlobalBinding(L, "DdeExecute", luaDdeExecute);
}

}  // namespace host
