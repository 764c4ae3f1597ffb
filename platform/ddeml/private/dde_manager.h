// The machine's DDE management: instances, conversations and transactions,
// behind the DDEML functions of ddeml.h (which explains the behaviour).
//
// Traps:
// - A callback may do anything, including waiting, disconnecting or
//   uninitialising, so after every callback and every wait the code looks
//   its objects up again by handle instead of keeping references.
// - Work for another task goes through the scheduler (callIn when the caller
//   needs the result, post otherwise); the inbox keeps the order in which
//   work was sent, which is what puts a transaction before a disconnect.
#pragma once

#include "platform/ddeml/ddeml.h"
#include "platform/ddeml/private/data_table.h"
#include "platform/ddeml/private/string_table.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {
class Machine;
class Task;
}  // namespace platform

namespace platform::dde {

struct Instance {
    DWORD id = 0;
    HTASK task = 0;
    PFNCALLBACK callback = nullptr;
    DWORD flags = 0;
    UINT lastError = DMLERR_NO_ERROR;
    std::map<HSZ, int> strings;  // the program's references
    std::vector<HSZ> services;   // registered names; the library holds a reference to each
    bool filterInits = true;
    bool inSyncTransaction = false;

    bool clientOnly() const { return (flags & APPCMD_CLIENTONLY) != 0; }
};

struct Conversation {
    HCONV client = 0;  // the client's handle; the key of the conversation
    HCONV server = 0;
    DWORD clientInst = 0;
    DWORD serverInst = 0;
    HSZ service = 0;  // the library holds a reference to both names
    HSZ topic = 0;
    bool clientOpen = true;
    bool serverOpen = true;
};

struct Answer {
    WORD status = 0;  // DDE_FACK, DDE_FBUSY, application bits
    bool hasData = false;
    std::vector<BYTE> bytes;
    UINT format = 0;
};

struct Transaction {
    DWORD id = 0;
    HCONV conversation = 0;  // client handle
    DWORD clientInst = 0;
    UINT type = 0;
    UINT format = 0;
    HSZ item = 0;  // the library holds a reference
    std::vector<BYTE> data;
    bool async = false;
    bool answered = false;
    // Timed out or abandoned: the answer, when it comes, matches nothing.
    bool orphaned = false;
    Answer answer;
};

class DdeManager {
public:
    explicit DdeManager(Machine& machine);
    ~DdeManager();
    DdeManager(const DdeManager&) = delete;
    DdeManager& operator=(const DdeManager&) = delete;

    UINT initialize(DWORD* pidInst, PFNCALLBACK callback, DWORD afCmd);
    BOOL uninitialize(DWORD idInst);
    UINT lastError(DWORD idInst);

    HSZ createString(DWORD idInst, LPCSTR text, int codePage);
    BOOL freeString(DWORD idInst, HSZ hsz);
    BOOL keepString(DWORD idInst, HSZ hsz);
    DWORD queryString(DWORD idInst, HSZ hsz, LPSTR buffer, DWORD cchMax, int codePage);
    int compareStrings(HSZ a, HSZ b) const;

    HDDEDATA nameService(DWORD idInst, HSZ name, UINT command);
    HCONV connect(DWORD idInst, HSZ service, HSZ topic);
    BOOL disconnect(HCONV conversation);
    HDDEDATA clientTransaction(const BYTE* data, DWORD size, HCONV conversation, HSZ item, UINT format, UINT type,
                               DWORD timeoutMs, DWORD* result);
    BOOL abandon(DWORD idInst, HCONV conversation, DWORD transaction);

    HDDEDATA createData(DWORD idInst, const BYTE* source, DWORD size, DWORD offset, HSZ item, UINT format,
                        UINT command);
    LPBYTE accessData(HDDEDATA data, DWORD* size);
    BOOL unaccessData(HDDEDATA data);
    DWORD getData(HDDEDATA data, LPBYTE dest, DWORD max, DWORD offset);
    BOOL freeData(HDDEDATA data);

private:
    enum class Side { Client, Server };
    enum class Notify { Wait, Post };

    Instance* instance(DWORD id);
    Conversation* conversation(HCONV clientHandle);
    Conversation* conversationOfEither(HCONV handle, Side& side);
    Task* taskOf(DWORD instId);
    void fail(DWORD instId, UINT error);
    void failForCallingTask(UINT error);

    HDDEDATA invoke(DWORD instId, UINT type, UINT format, HCONV conv, HSZ hsz1, HSZ hsz2, HDDEDATA data, DWORD data1,
                    DWORD data2);
    // Runs work in the instance's task and waits for it; false when that
    // task is gone.
    bool runIn(DWORD instId, std::function<void()> work, const std::string& what);
    void postTo(DWORD instId, std::function<void()> work);

    std::vector<DWORD> connectCandidates(DWORD clientId, HSZ service);
    HCONV offerConnect(DWORD serverId, DWORD clientId, HSZ service, HSZ topic);
    void closeSide(HCONV key, Side side, bool notify);
    void endConversation(HCONV handle, Notify mode);
    void freeConversation(HCONV key);
    void notifyRegistration(DWORD fromInst, UINT type, HSZ name);
    void unregisterAll(DWORD idInst);

    // The library's modal loop for a synchronous transaction.
    void waitForAnswer(DWORD transaction, uint64_t deadline, const std::string& what);
    void serve(DWORD transaction);
    void deliver(DWORD transaction, Answer answer);
    void complete(DWORD transaction);
    void eraseTransaction(DWORD transaction);

    void cleanUp(DWORD idInst, Notify mode);

    void recordTransaction(const Transaction& t, const std::string& result, const Answer* answer);
    void recordConversation(const std::string& type, HSZ service, HSZ topic, const std::string& result);
    std::string nameOf(HSZ hsz) const;

    Machine& machine_;
    StringTable strings_;
    DataTable data_;
    std::map<DWORD, Instance> instances_;
    std::vector<DWORD> instanceOrder_;  // creation order: the order servers are offered a connect
    std::map<HCONV, Conversation> conversations_;
    std::map<HCONV, HCONV> serverHandles_;  // server handle -> client handle
    std::map<DWORD, Transaction> transactions_;
    DWORD nextTransaction_ = 1;
    // The task whose instances are being released as it ends: nothing can
    // run in it any more.
    HTASK exitingTask_ = 0;
};

}  // namespace platform::dde
