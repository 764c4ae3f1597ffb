/*
 * Carries DDE conversations between the tasks of one machine, keeping tables of instances,
 * conversations and transactions. A client's transaction is stored under an id and posted to the
 * server's task, where serve runs the callback and deliver stores the answer; the client then
 * either wakes from waitForAnswer or gets complete posted to its own task. Queued work carries ids
 * or handles rather than pointers, and looks them up again when it runs. Callbacks can end
 * instances, conversations and transactions, so pointers into the tables must be fetched again
 * after any call that may run one. Names stay alive through counted references, which each holder
 * must give back once.
 */
#include "platform/ddeml/private/dde_manager.h"

#include "platform/kernel/ansi/charset.h"
#include "platform/kernel/machine.h"
#include "platform/user/message_api.h"
#include "platform/user/user_system.h"

#include <algorithm>
#include <cstring>

namespace platform::dde {

namespace {

// Checked against strlen, so the terminator is not counted: 255 characters pass and 256 are
// refused.
constexpr size_t kMaxNameLength = 255;  // string handles are atoms
constexpr size_t kLoggedTextLength = 300;
constexpr UINT kTextFormat = 1;  // CF_TEXT: logged as text

// A reference the library holds on a name while a callback may still use it.
class NameHold {
public:
    // Stores 0 when the table refuses the reference, so the destructor gives back only a reference
    // that was really taken.
    NameHold(StringTable& table, HSZ hsz) : table_(table), hsz_(table.addReference(hsz) ? hsz : 0) {}
    ~NameHold()
    {
        if (hsz_)
            table_.release(hsz_);
    }
    // A copy would release the same reference a second time.
    NameHold(const NameHold&) = delete;
    NameHold& operator=(const NameHold&) = delete;

private:
    StringTable& table_;
    HSZ hsz_;
};

const char* typeName(UINT type)
{
    switch (type) {
    case XTYP_REQUEST: return "request";
    case XTYP_POKE: return "poke";
    case XTYP_EXECUTE: return "execute";
    default: return "?";
    }
}

// Picks the error for a synchronous wait that ended unanswered. Requests take the default branch,
// since they wait for data rather than for an acknowledgement.
UINT timeoutError(UINT type)
{
    switch (type) {
    case XTYP_POKE: return DMLERR_POKEACKTIMEOUT;
    case XTYP_EXECUTE: return DMLERR_EXECACKTIMEOUT;
    default: return DMLERR_DATAACKTIMEOUT;
    }
}

std::string loggedText(const std::vector<BYTE>& bytes, UINT format)
{
    // Format 0 is treated as text too; other formats are logged only by their size, such as "(12
    // bytes)".
    if (format != kTextFormat && format != 0)
        return "(" + std::to_string(bytes.size()) + " bytes)";
    std::string text(bytes.begin(), bytes.end());
    // Cuts at the first NUL, so the bytes "AB", NUL, "CD" are logged as "AB". Without a NUL, find
    // gives npos and substr keeps the whole text.
    text = text.substr(0, text.find('\0'));
    if (text.size() > kLoggedTextLength)
        text.resize(kLoggedTextLength);
    return text;
}

// Turns an answer into the word used in the event log. A request is judged by its data alone; for
// the other types the acknowledge bit is tested first, so a status with both bits set reads "ack".
const char* answerResult(const Answer& a, UINT type)
{
    if (type == XTYP_REQUEST)
        return a.hasData ? "data" : "nodata";
    if (a.status & DDE_FACK)
        return "ack";
    if (a.status & DDE_FBUSY)
        return "busy";
    return "notprocessed";
}

}  // namespace

// Both tables draw their numbers from the machine's 32-bit handle pool, the same one that
// instances and conversations use below. The exit hook captures this, so the manager has to be
// there whenever a task ends.
DdeManager::DdeManager(Machine& machine)
    : machine_(machine), strings_(machine.handles32()), data_(machine.handles32(), machine.accounting())
{
    // A program that ends without DdeUninitialize loses its instances, as
    // the library does for a task that exits. Nothing may wait here.
    machine_.scheduler().onTaskExit([this](Task& task) {
        // The ids are collected first because cleanUp erases from instances_, which must not
        // happen while the loop walks it.
        std::vector<DWORD> owned;
        for (auto& [id, inst] : instances_)
            if (inst.task == task.handle())
                owned.push_back(id);
        // While this is set, taskOf answers null for instances of the ending task, so no work is
        // posted to it or run in it. It is reset once the last instance is gone.
        exitingTask_ = task.handle();
        for (DWORD id : owned)
            cleanUp(id, Notify::Post);
        exitingTask_ = 0;
    });
}

DdeManager::~DdeManager() = default;

// ---- instances -------------------------------------------------------------

Instance* DdeManager::instance(DWORD id)
{
    auto it = instances_.find(id);
    return it == instances_.end() ? nullptr : &it->second;
}

// Gives the task in which an instance's callbacks may run, or null when the instance is gone, its
// task is the one now exiting, or the task is missing or terminating. runIn and postTo both rely
// on this test.
Task* DdeManager::taskOf(DWORD instId)
{
    Instance* inst = instance(instId);
    if (!inst || (exitingTask_ && inst->task == exitingTask_))
        return nullptr;
    Task* t = machine_.scheduler().find(inst->task);
    return (t && !t->terminating()) ? t : nullptr;
}

// Does nothing for an id that no longer exists, so it can be called after a callback that may have
// ended the instance.
void DdeManager::fail(DWORD instId, UINT error)
{
    if (Instance* inst = instance(instId))
        inst->lastError = error;
}

// Sets the error on each instance the task owns, so a task with two instances can read it from
// either. Without a current task nothing is set.
void DdeManager::failForCallingTask(UINT error)
{
    // Functions given a bad conversation or data handle cannot name an
    // instance; the error goes to the instances of the task that called.
    Task* t = Task::current();
    for (auto& [id, inst] : instances_)
        if (t && inst.task == t->handle())
            inst.lastError = error;
}

// Makes a new instance when *pidInst is 0 and otherwise changes the filters of an existing one.
// Errors come back as the result only, and *pidInst is written only on success.
UINT DdeManager::initialize(DWORD* pidInst, PFNCALLBACK callback, DWORD afCmd)
{
    if (!pidInst || !callback)
        return DMLERR_INVALIDPARAMETER;
    Task* task = Task::current();
    if (*pidInst != 0) {
        Instance* inst = instance(*pidInst);
        // Only the task that made an instance may change its filters.
        if (!inst || !task || inst->task != task->handle())
            return DMLERR_INVALIDPARAMETER;
        constexpr DWORD kFilterBits = CBF_FAIL_ALLSVRXACTIONS | CBF_SKIP_ALLNOTIFICATIONS;
        // Replaces the filter bits and keeps the rest, including the client-only bit; the callback
        // stays as it was. Flags of 0x00000010 with an afCmd of 0x00040000 become 0x00040010, and
        // a later afCmd of 0 clears the filters back to 0x00000010.
        inst->flags = (inst->flags & ~kFilterBits) | (afCmd & kFilterBits);
        return DMLERR_NO_ERROR;
    }
    if ((afCmd & APPCLASS_MASK) == APPCLASS_MONITOR)
        return DMLERR_DLL_USAGE;
    // A test setting that counts down: a value of 2 refuses the next two new instances that get
    // this far. Filter changes have returned earlier and do not use it up.
    if (machine_.faults().refuseDdeInitialize > 0) {
        --machine_.faults().refuseDdeInitialize;
        return DMLERR_SYS_ERROR;
    }
    Instance inst;
    inst.id = machine_.handles32().allocate();
    inst.task = task ? task->handle() : 0;
    inst.callback = callback;
    inst.flags = afCmd;
    instances_[inst.id] = inst;
    // The map is sorted by id, so this list keeps the order of creation, which decides who is
    // offered a connect or told of a registration first. cleanUp must remove the id from both.
    instanceOrder_.push_back(inst.id);
    machine_.accounting().add(Counted::DdeInstance);
    *pidInst = inst.id;
    return DMLERR_NO_ERROR;
}

// Runs the partners' disconnect callbacks before it returns, because cleanUp is asked to wait.
BOOL DdeManager::uninitialize(DWORD idInst)
{
    if (!instance(idInst))
        return FALSE;
    cleanUp(idInst, Notify::Wait);
    return TRUE;
}

UINT DdeManager::lastError(DWORD idInst)
{
    Instance* inst = instance(idInst);
    if (!inst)
        return DMLERR_DLL_NOT_INITIALIZED;
    // Reads and resets in one step, so a second call gives DMLERR_NO_ERROR unless something failed
    // in between.
    return std::exchange(inst->lastError, DMLERR_NO_ERROR);
}

// Takes an instance apart: conversations, registered names, string references, data blocks,
// transactions, and last the instance itself. With Notify::Wait partners' callbacks can run in the
// middle, so the instance is looked up again before it is used; with Notify::Post they are only
// queued.
void DdeManager::cleanUp(DWORD idInst, Notify mode)
{
    // Conversations first, while the instance can still be notified of
    // nothing more: its own callback is not called for what it ends itself.
    std::vector<HCONV> sides;
    // Collects handles first, since ending a conversation can erase it from this map. An instance
    // connected to itself may add both sides; if ending the first frees the conversation,
    // endConversation finds nothing for the second and returns.
    for (auto& [key, c] : conversations_) {
        if (c.clientInst == idInst && c.clientOpen)
            sides.push_back(c.client);
        if (c.serverInst == idInst && c.serverOpen)
            sides.push_back(c.server);
    }
    for (HCONV h : sides)
        endConversation(h, mode);

    Instance* inst = instance(idInst);
    if (!inst)
        return;  // a partner's callback uninitialised it meanwhile
    unregisterAll(idInst);
    inst = instance(idInst);
    if (!inst)
        return;
    // Gives back what the program never freed. A handle held with a count of 3 is released three
    // times here and leaves the accounting three times, matching the three calls that added it.
    for (auto& [hsz, count] : inst->strings)
        for (int i = 0; i < count; ++i) {
            strings_.release(hsz);
            machine_.accounting().remove(Counted::StringHandle);
        }
    data_.freeOwnedBy(idInst);
    // Transactions can remain here in Post mode, where a conversation stays in the table until the
    // partner's queued closeSide runs. The ids are copied out because eraseTransaction changes the
    // map.
    std::vector<DWORD> pending;
    for (auto& [id, t] : transactions_)
        if (t.clientInst == idInst)
            pending.push_back(id);
    for (DWORD id : pending)
        eraseTransaction(id);
    instances_.erase(idInst);
    instanceOrder_.erase(std::remove(instanceOrder_.begin(), instanceOrder_.end(), idInst), instanceOrder_.end());
    // The number goes back to the pool only after the instance has left both containers, so a new
    // owner of the number cannot meet the old entry.
    machine_.handles32().release(idInst);
    machine_.accounting().remove(Counted::DdeInstance);
}

// ---- string handles --------------------------------------------------------

HSZ DdeManager::createString(DWORD idInst, LPCSTR text, int codePage)
{
    Instance* inst = instance(idInst);
    if (!inst)
        return 0;
    // The null test must come first, because strlen may not be given a null pointer.
    if (!text || (codePage != 0 && codePage != CP_WINANSI) || std::strlen(text) > kMaxNameLength) {
        inst->lastError = DMLERR_INVALIDPARAMETER;
        return 0;
    }
    if (*text == '\0')
        return 0;  // the empty name is handle 0
    HSZ hsz = strings_.acquire(text);
    // Counts per instance as well as in the shared table. A handle obtained twice stands at 2 here
    // and needs two calls of freeString.
    ++inst->strings[hsz];
    machine_.accounting().add(Counted::StringHandle);
    return hsz;
}

BOOL DdeManager::freeString(DWORD idInst, HSZ hsz)
{
    Instance* inst = instance(idInst);
    if (!inst)
        return FALSE;
    // An instance can give back only references it holds itself, so it cannot use up those of
    // another instance or of a conversation.
    auto it = inst->strings.find(hsz);
    if (it == inst->strings.end()) {
        inst->lastError = DMLERR_INVALIDPARAMETER;
        return FALSE;
    }
    // The entry goes when its count reaches 0, so one free too many is reported as an invalid
    // parameter and the shared count is left alone.
    if (--it->second == 0)
        inst->strings.erase(it);
    strings_.release(hsz);
    machine_.accounting().remove(Counted::StringHandle);
    return TRUE;
}

BOOL DdeManager::keepString(DWORD idInst, HSZ hsz)
{
    Instance* inst = instance(idInst);
    if (!inst)
        return FALSE;
    // The shared reference is taken before the instance's own count rises, so a handle that is not
    // live leaves both counts unchanged.
    if (!strings_.addReference(hsz)) {
        inst->lastError = DMLERR_INVALIDPARAMETER;
        return FALSE;
    }
    ++inst->strings[hsz];
    machine_.accounting().add(Counted::StringHandle);
    return TRUE;
}

DWORD DdeManager::queryString(DWORD idInst, HSZ hsz, LPSTR buffer, DWORD cchMax, int codePage)
{
    Instance* inst = instance(idInst);
    if (!inst)
        return 0;
    const std::string* text = strings_.text(hsz);
    // Handle 0 is let through and reads as an empty text when the table has none for it; a
    // non-zero handle without a text is an error, and the buffer is then made an empty string.
    if ((codePage != 0 && codePage != CP_WINANSI) || (hsz && !text)) {
        inst->lastError = DMLERR_INVALIDPARAMETER;
        if (buffer && cchMax)
            buffer[0] = '\0';
        return 0;
    }
    std::string value = text ? *text : std::string();
    if (!buffer)
        return static_cast<DWORD>(value.size());
    // Must precede the subtraction below, where an unsigned 0 - 1 would wrap round to a huge
    // limit.
    if (cchMax == 0)
        return 0;
    // One place is kept for the NUL. For "SYSTEM" and a cchMax of 4, three characters are copied,
    // the buffer holds "SYS" and the result is 3.
    size_t n = std::min<size_t>(value.size(), cchMax - 1);
    std::memcpy(buffer, value.data(), n);
    buffer[n] = '\0';
    return static_cast<DWORD>(n);
}

// Equal handles need no lookup, and 0 sorts before any other handle. When either handle has no
// text, the numbers decide, so two different handles still get a fixed order instead of comparing
// as equal.
int DdeManager::compareStrings(HSZ a, HSZ b) const
{
    if (a == b)
        return 0;
    if (!a)
        return -1;
    if (!b)
        return 1;
    const std::string* ta = strings_.text(a);
    const std::string* tb = strings_.text(b);
    if (!ta || !tb)
        return a < b ? -1 : 1;
    return ansi::compareNoCase(*ta, *tb);
}

// Gives an empty string for a handle without a text, so the logging code can use it without a
// check.
std::string DdeManager::nameOf(HSZ hsz) const
{
    const std::string* t = strings_.text(hsz);
    return t ? *t : std::string();
}

// ---- callbacks and tasks ---------------------------------------------------

HDDEDATA DdeManager::invoke(DWORD instId, UINT type, UINT format, HCONV conv, HSZ hsz1, HSZ hsz2, HDDEDATA data,
                            DWORD data1, DWORD data2)
{
    // An instance that has gone answers 0, which callers read as a refusal or as no data. The call
    // runs in the current task, so callers get into the right one first through runIn or postTo.
    // Afterwards any pointer to an instance, conversation or transaction may be stale.
    Instance* inst = instance(instId);
    if (!inst || !inst->callback)
        return 0;
    PFNCALLBACK callback = inst->callback;
    return callback(type, format, conv, hsz1, hsz2, data, data1, data2);
}

// Runs work in the instance's task and is done with it on return; connect depends on this, as its
// lambda writes to a local variable. False means there was no task to run it in or callIn reported
// failure.
bool DdeManager::runIn(DWORD instId, std::function<void()> work, const std::string& what)
{
    Task* t = taskOf(instId);
    if (!t)
        return false;
    return machine_.scheduler().callIn(*t, std::move(work), what);
}

// Drops the work without a sign when the instance has no live task. Callers whose work must
// release something therefore test taskOf beforehand.
void DdeManager::postTo(DWORD instId, std::function<void()> work)
{
    if (Task* t = taskOf(instId))
        machine_.scheduler().post(*t, std::move(work));
}

// ---- names -----------------------------------------------------------------

HDDEDATA DdeManager::nameService(DWORD idInst, HSZ name, UINT command)
{
    Instance* inst = instance(idInst);
    if (!inst)
        return 0;
    if (inst->clientOnly()) {
        inst->lastError = DMLERR_DLL_USAGE;
        return 0;
    }
    // The filter bits are handled before the name commands and can be combined with them in one
    // call. If both filter bits are given, the later test wins and the filter is off.
    if (command & DNS_FILTERON)
        inst->filterInits = true;
    if (command & DNS_FILTEROFF)
        inst->filterInits = false;
    if (command & DNS_REGISTER) {
        if (!strings_.isLive(name)) {
            inst->lastError = DMLERR_INVALIDPARAMETER;
            return 0;
        }
        // Compares texts, so a name that differs only in case counts as registered. The call then
        // still succeeds, but adds no reference and tells nobody.
        bool known = std::any_of(inst->services.begin(), inst->services.end(),
                                 [&](HSZ s) { return compareStrings(s, name) == 0; });
        if (!known) {
            strings_.addReference(name);
            inst->services.push_back(name);
            notifyRegistration(idInst, XTYP_REGISTER, name);
        }
    } else if (command & DNS_UNREGISTER) {
        if (!name) {
            unregisterAll(idInst);
        } else {
            auto it = std::find(inst->services.begin(), inst->services.end(), name);
            if (it == inst->services.end()) {
                inst->lastError = DMLERR_INVALIDPARAMETER;
                return 0;
            }
            // The name leaves the list first, and its reference is released only after the
            // notifications have been posted, since each of those takes a reference of its own
            // from a name that must still be live.
            inst->services.erase(it);
            notifyRegistration(idInst, XTYP_UNREGISTER, name);
            strings_.release(name);
        }
    }
    return TRUE;
}

void DdeManager::unregisterAll(DWORD idInst)
{
    Instance* inst = instance(idInst);
    if (!inst)
        return;
    // Empties the instance's list in one step and works on the local copy, so the loop does not
    // depend on the instance any more.
    auto names = std::exchange(inst->services, {});
    for (HSZ name : names) {
        notifyRegistration(idInst, XTYP_UNREGISTER, name);
        strings_.release(name);
    }
}

// Posts the news of a registered or unregistered name to the other instances, leaving out those
// that filter this kind. Nothing runs in their callbacks before this returns.
void DdeManager::notifyRegistration(DWORD fromInst, UINT type, HSZ name)
{
    DWORD skip = type == XTYP_REGISTER ? CBF_SKIP_REGISTRATIONS : CBF_SKIP_UNREGISTRATIONS;
    for (DWORD id : instanceOrder_) {
        Instance* other = instance(id);
        // The test of taskOf is needed for the count: postTo would drop the work for a dead task,
        // and the reference taken below would never be released.
        if (id == fromInst || !other || (other->flags & skip) || !taskOf(id))
            continue;
        // The name must outlive the posted notification.
        strings_.addReference(name);
        // Everything is captured by value because this runs after the loop has moved on. The
        // release follows even when invoke finds the instance gone.
        postTo(id, [this, id, type, name] {
            invoke(id, type, 0, 0, name, name, 0, 0, 0);
            strings_.release(name);
        });
    }
}

// ---- conversations ---------------------------------------------------------

Conversation* DdeManager::conversation(HCONV clientHandle)
{
    // The map is keyed by the client's handle only, so a server's handle is not found here.
    // clientTransaction and abandon thereby accept only the client side.
    auto it = conversations_.find(clientHandle);
    return it == conversations_.end() ? nullptr : &it->second;
}

// Accepts the handle of either side. The side is written only on success, so callers must test the
// result before they read it.
Conversation* DdeManager::conversationOfEither(HCONV handle, Side& side)
{
    if (Conversation* c = conversation(handle)) {
        side = Side::Client;
        return c;
    }
    auto it = serverHandles_.find(handle);
    if (it == serverHandles_.end())
        return nullptr;
    side = Side::Server;
    return conversation(it->second);
}

// Lists the instances to which a connect may be offered, in order of creation. It returns ids and
// not pointers, because the callbacks run between two candidates can end an instance.
std::vector<DWORD> DdeManager::connectCandidates(DWORD clientId, HSZ service)
{
    std::vector<DWORD> out;
    for (DWORD id : instanceOrder_) {
        Instance* server = instance(id);
        if (!server || server->clientOnly() || (server->flags & CBF_FAIL_CONNECTIONS))
            continue;
        if (id == clientId && (server->flags & CBF_FAIL_SELFCONNECTIONS))
            continue;
        // With the filter on, a named service must match a registered name, and service 0 needs at
        // least one registered name. With the filter off, the instance is offered connects for any
        // name.
        if (server->filterInits) {
            bool offered = service ? std::any_of(server->services.begin(), server->services.end(),
                                                 [&](HSZ s) { return compareStrings(s, service) == 0; })
                                   : !server->services.empty();
            if (!offered)
                continue;
        }
        out.push_back(id);
    }
    return out;
}

// Offers the connect to one candidate after another, each in its own task, until one accepts. The
// first to accept gets the conversation and the rest are not asked.
HCONV DdeManager::connect(DWORD idInst, HSZ service, HSZ topic)
{
    Instance* client = instance(idInst);
    if (!client)
        return 0;
    // A handle of 0 passes, as it stands for any service or topic; other handles must be live.
    if ((service && !strings_.isLive(service)) || (topic && !strings_.isLive(topic))) {
        client->lastError = DMLERR_INVALIDPARAMETER;
        return 0;
    }
    if (machine_.faults().refuseDdeConnects > 0) {
        --machine_.faults().refuseDdeConnects;
        client->lastError = DMLERR_NO_CONV_ESTABLISHED;
        recordConversation("connect", service, topic, "refused");
        return 0;
    }
    // The callbacks run below may free these handles, so the names are held until the last
    // candidate has been asked and the result is logged.
    NameHold holdService(strings_, service);
    NameHold holdTopic(strings_, topic);
    for (DWORD serverId : connectCandidates(idInst, service)) {
        HCONV made = 0;
        runIn(
            serverId, [&] { made = offerConnect(serverId, idInst, service, topic); }, "DdeConnect");
        // Looks the conversation up again because it may have ended before control came back here.
        // The log takes its names from the conversation, since a wildcard connect settles them
        // only in offerConnect.
        if (made && conversation(made)) {
            Conversation* c = conversation(made);
            recordConversation("connect", c->service, c->topic, "connected");
            return made;
        }
        // A server's callback may have led to the client being uninitialised; there is then nobody
        // left to connect or to give an error to.
        if (!instance(idInst))
            return 0;
    }
    fail(idInst, DMLERR_NO_CONV_ESTABLISHED);
    recordConversation("connect", service, topic, "none");
    return 0;
}

// Runs in the server's task. It asks the callback, allocates both handles, and returns the
// client's handle or 0 if the server refused or the conversation is already over.
HCONV DdeManager::offerConnect(DWORD serverId, DWORD clientId, HSZ service, HSZ topic)
{
    Instance* server = instance(serverId);
    if (!server || !instance(clientId))
        return 0;
    DWORD sameInstance = serverId == clientId ? TRUE : FALSE;
    HSZ chosenService = service;
    HSZ chosenTopic = topic;
    // With both names given the callback answers yes or no. It gets the topic before the service,
    // the reverse of this function's own parameters.
    if (service && topic) {
        if (!invoke(serverId, XTYP_CONNECT, 0, 0, topic, service, 0, 0, sameInstance))
            return 0;
    } else {
        HDDEDATA pairs = invoke(serverId, XTYP_WILDCONNECT, 0, 0, topic, service, 0, 0, sameInstance);
        DataBlock* block = pairs ? data_.find(pairs) : nullptr;
        if (!block)
            return 0;
        chosenService = chosenTopic = 0;
        // Rounds down to whole pairs: a pair takes 8 bytes, so a block of 20 bytes holds 2 pairs
        // and the last 4 bytes are ignored.
        size_t count = block->bytes.size() / sizeof(HSZPAIR);
        for (size_t i = 0; i < count; ++i) {
            HSZPAIR pair;
            // Copies the pair out instead of reading the byte array through a pointer of another
            // type.
            std::memcpy(&pair, block->bytes.data() + i * sizeof(HSZPAIR), sizeof pair);
            if (!pair.hszSvc && !pair.hszTopic)
                break;
            // The first pair with two live handles is taken, and a pair with a dead handle is
            // passed over. Only one conversation is made, however many pairs are offered.
            if (strings_.isLive(pair.hszSvc) && strings_.isLive(pair.hszTopic)) {
                chosenService = pair.hszSvc;
                chosenTopic = pair.hszTopic;
                break;
            }
        }
        // Freed only after the chosen handles have been copied out, since block points into the
        // table. An app-owned block stays with the server.
        if (!block->appOwned)
            data_.free(pairs);
        if (!chosenService)
            return 0;
    }
    // The callback may have ended either instance, so both are checked again before anything is
    // allocated or counted.
    if (!instance(serverId) || !instance(clientId))
        return 0;
    Conversation c;
    c.client = machine_.handles32().allocate();
    c.server = machine_.handles32().allocate();
    c.clientInst = clientId;
    c.serverInst = serverId;
    c.service = chosenService;
    c.topic = chosenTopic;
    // The conversation holds its own references on both names, which freeConversation gives back.
    // The names therefore outlive the handles that the client or server passed in.
    strings_.addReference(chosenService);
    strings_.addReference(chosenTopic);
    // Both tables are filled before the confirmation below, so the server can already use or
    // disconnect its handle inside that callback.
    conversations_[c.client] = c;
    serverHandles_[c.server] = c.client;
    machine_.accounting().add(Counted::Conversation);
    if (!(instance(serverId)->flags & CBF_SKIP_CONNECT_CONFIRMS))
        invoke(serverId, XTYP_CONNECT_CONFIRM, 0, c.server, chosenTopic, chosenService, 0, 0, sameInstance);
    // The confirmation may already have ended it.
    Conversation* live = conversation(c.client);
    // A server that disconnects during its confirmation leaves no open server side, and the
    // connect then counts as failed.
    return (live && live->serverOpen) ? c.client : 0;
}

// Works for either side's handle. A side that is already closed is refused, so a second disconnect
// with the same handle fails even while the partner's side is still open.
BOOL DdeManager::disconnect(HCONV handle)
{
    Side side;
    Conversation* c = conversationOfEither(handle, side);
    if (!c || !(side == Side::Client ? c->clientOpen : c->serverOpen)) {
        failForCallingTask(DMLERR_NO_CONV_ESTABLISHED);
        return FALSE;
    }
    endConversation(handle, Notify::Wait);
    return TRUE;
}

void DdeManager::endConversation(HCONV handle, Notify mode)
{
    Side side;
    Conversation* c = conversationOfEither(handle, side);
    if (!c)
        return;
    // The key is copied because closeSide can free the conversation and leave c dangling. The log
    // entry is also made before that, while the names are still referenced.
    HCONV key = c->client;
    recordConversation("disconnect", c->service, c->topic, side == Side::Client ? "by client" : "by server");
    // The side that ends it gets no callback; the partner learns of it in
    // its own task, after everything already sent to it.
    closeSide(key, side, false);
    // If the partner had closed its side earlier, the call above freed the conversation; the
    // lookup then finds nothing and there is nobody to tell.
    Side partner = side == Side::Client ? Side::Server : Side::Client;
    c = conversation(key);
    if (!c)
        return;
    DWORD partnerInst = partner == Side::Client ? c->clientInst : c->serverInst;
    bool reached = false;
    if (mode == Notify::Wait) {
        // A partner in the ending task itself first takes what was already
        // queued to it, as a partner in another task does before the end
        // reaches it; else those transactions would find the conversation
        // gone.
        if (taskOf(partnerInst) == Task::current())
            machine_.scheduler().runIncoming();
        reached = runIn(
            partnerInst, [this, key, partner] { closeSide(key, partner, true); }, "DdeDisconnect");
    } else if (taskOf(partnerInst)) {
        // Only queued here: until it runs, the conversation stays in the table with the partner's
        // side open. The lambda holds values, since this function will have returned by then.
        postTo(partnerInst, [this, key, partner] { closeSide(key, partner, true); });
        reached = true;
    }
    // A partner that cannot be reached is closed without a callback; otherwise its side would stay
    // open and the conversation would never be freed.
    if (!reached)
        closeSide(key, partner, false);
}

// Closes one side, calls its callback if asked to, and frees the conversation when both sides are
// closed. A side already closed is not notified again.
void DdeManager::closeSide(HCONV key, Side side, bool notify)
{
    Conversation* c = conversation(key);
    if (!c)
        return;
    bool& open = side == Side::Client ? c->clientOpen : c->serverOpen;
    if (open) {
        // Cleared before the callback, so a disconnect on the same handle from inside it is
        // refused and does not start a second notification.
        open = false;
        DWORD inst = side == Side::Client ? c->clientInst : c->serverInst;
        HCONV own = side == Side::Client ? c->client : c->server;
        Instance* i = instance(inst);
        if (notify && i && !(i->flags & CBF_SKIP_DISCONNECTS))
            invoke(inst, XTYP_DISCONNECT, 0, own, 0, 0, 0, 0, 0);
    }
    // The callback may have freed the conversation, so neither c nor the reference open may be
    // used past this point.
    c = conversation(key);
    if (c && !c->clientOpen && !c->serverOpen)
        freeConversation(key);
}

void DdeManager::freeConversation(HCONV key)
{
    Conversation* c = conversation(key);
    if (!c)
        return;
    // Transactions go with their conversation. A client still waiting for one sees its id vanish,
    // which ends the wait and gives DMLERR_NO_CONV_ESTABLISHED.
    std::vector<DWORD> pending;
    for (auto& [id, t] : transactions_)
        if (t.conversation == key)
            pending.push_back(id);
    for (DWORD id : pending)
        eraseTransaction(id);
    // A copy, because erasing the entry destroys it while its names and handles have still to be
    // released.
    Conversation gone = *c;
    conversations_.erase(key);
    serverHandles_.erase(gone.server);
    strings_.release(gone.service);
    strings_.release(gone.topic);
    machine_.handles32().release(gone.client);
    machine_.handles32().release(gone.server);
    machine_.accounting().remove(Counted::Conversation);
}

// ---- transactions ----------------------------------------------------------

HDDEDATA DdeManager::clientTransaction(const BYTE* data, DWORD size, HCONV handle, HSZ item, UINT format, UINT type,
                                       DWORD timeoutMs, DWORD* result)
{
    // Without an open client side no instance can be named, so the error goes to the calling
    // task's instances. From here on clientId is known and errors are set on that instance.
    Conversation* c = conversation(handle);
    if (!c || !c->clientOpen) {
        failForCallingTask(DMLERR_INVALIDPARAMETER);
        return 0;
    }
    DWORD clientId = c->clientInst;
    if (!c->serverOpen) {
        fail(clientId, DMLERR_NO_CONV_ESTABLISHED);
        return 0;
    }
    if (type != XTYP_REQUEST && type != XTYP_POKE && type != XTYP_EXECUTE) {
        fail(clientId, DMLERR_INVALIDPARAMETER);
        return 0;
    }
    // An execute carries its command in the data and needs no item; for requests and pokes the
    // item must be a live handle.
    if (type != XTYP_EXECUTE && !strings_.isLive(item)) {
        fail(clientId, DMLERR_INVALIDPARAMETER);
        return 0;
    }
    std::vector<BYTE> bytes;
    if (type != XTYP_REQUEST) {
        if (size == 0xFFFFFFFF) {
            auto h = static_cast<HDDEDATA>(reinterpret_cast<uintptr_t>(data));
            DataBlock* block = data_.find(h);
            if (!block) {
                fail(clientId, DMLERR_INVALIDPARAMETER);
                return 0;
            }
            // The bytes are copied before the block is freed. An app-owned block stays valid for
            // the program to use again.
            bytes = block->bytes;
            if (!block->appOwned)
                data_.free(h);  // given away with the transaction
        } else if (size > 0) {
            if (!data) {
                fail(clientId, DMLERR_INVALIDPARAMETER);
                return 0;
            }
            // The transaction gets its own copy, so the caller may change or free its buffer while
            // the server has yet to run.
            bytes.assign(data, data + size);
        }
    }
    bool async = timeoutMs == TIMEOUT_ASYNC;
    // The wait below dispatches messages, and their handlers may call in here again. A second
    // synchronous transaction of the same instance is refused, while asynchronous ones are
    // allowed.
    if (!async && instance(clientId)->inSyncTransaction) {
        fail(clientId, DMLERR_REENTRANCY);
        return 0;
    }
    Task* serverTask = taskOf(c->serverInst);
    if (!serverTask) {
        fail(clientId, DMLERR_NO_CONV_ESTABLISHED);
        return 0;
    }

    Transaction t;
    t.id = nextTransaction_++;
    t.conversation = handle;
    t.clientInst = clientId;
    t.type = type;
    t.format = format;
    // An execute may come with a handle that is not live; it is stored as 0, so no reference is
    // taken and none is released later.
    t.item = strings_.isLive(item) ? item : 0;
    t.data = std::move(bytes);
    t.async = async;
    if (t.item)
        strings_.addReference(t.item);
    DWORD id = t.id;
    // Describes the wait to the scheduler, for example "DDE poke SERVER|TOPIC!ITEM". It has to be
    // built before t is moved into the table.
    std::string what = std::string("DDE ") + typeName(type) + " " + nameOf(c->service) + "|" + nameOf(c->topic) +
                       (t.item ? "!" + nameOf(t.item) : std::string());
    transactions_[id] = std::move(t);
    // Captures the id alone: if the transaction is erased before the server's task gets to it,
    // serve finds nothing and returns.
    machine_.scheduler().post(*serverTask, [this, id] { serve(id); });
    if (async) {
        if (result)
            *result = id;
        return TRUE;
    }

    // Synchronous: the caller's messages are dispatched and the baton goes
    // to the others until the answer or the time-out.
    instance(clientId)->inSyncTransaction = true;
    // The deadline is a point on the virtual clock: a time-out of 1000 at time 5000 gives 6000.
    // With a time-out of 0 the wait loop is not entered, but the transaction stays queued for the
    // server.
    waitForAnswer(id, machine_.clock().elapsed() + timeoutMs, what);
    // Handlers that ran during the wait may have uninitialised the instance, so it is looked up
    // again.
    if (Instance* inst = instance(clientId))
        inst->inSyncTransaction = false;

    auto it = transactions_.find(id);
    // The entry is gone when its conversation or its instance ended during the wait.
    if (it == transactions_.end()) {
        fail(clientId, DMLERR_NO_CONV_ESTABLISHED);
        return 0;
    }
    Transaction& done = it->second;
    if (!done.answered) {
        done.orphaned = true;  // kept until its answer comes, to tell a late answer from a new one
        fail(clientId, timeoutError(type));
        recordTransaction(done, "timeout", nullptr);
        return 0;
    }
    // Copied out, because done refers to the table entry that eraseTransaction destroys.
    Answer answer = done.answer;
    recordTransaction(done, answerResult(answer, type), &answer);
    HSZ answerItem = done.item;
    eraseTransaction(id);
    // Written before the outcome is judged, so the caller also gets the status flags of a busy or
    // refused transaction.
    if (result)
        *result = answer.status;
    if (type == XTYP_REQUEST) {
        if (!answer.hasData) {
            fail(clientId, DMLERR_NOTPROCESSED);
            return 0;
        }
        return data_.create(clientId, std::move(answer.bytes), answerItem, answer.format, false);
    }
    if (answer.status & DDE_FACK)
        return TRUE;
    // A status of 0x4000 gives DMLERR_BUSY, and one of 0 gives DMLERR_NOTPROCESSED.
    fail(clientId, (answer.status & DDE_FBUSY) ? DMLERR_BUSY : DMLERR_NOTPROCESSED);
    return 0;
}

// Dispatches the task's own messages until the transaction is answered, the deadline passes or the
// task is terminating. It returns no result; the caller reads the outcome from the transactions
// table.
void DdeManager::waitForAnswer(DWORD id, uint64_t deadline, const std::string& what)
{
    user::UserSystem& windowLayer = user::UserSystem::of(machine_);
    Task* self = Task::current();
    // A missing transaction counts as answered, or the task would wait out its deadline for an
    // answer that can no longer come.
    auto answered = [this, id] {
        auto it = transactions_.find(id);
        return it == transactions_.end() || it->second.answered;
    };
    while (!answered() && machine_.clock().elapsed() < deadline && !self->terminating()) {
        MSG msg;
        // Takes out one message at a time, and the loop condition is tested again after each, so
        // an answer is noticed between two messages.
        if (PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD)) {
            if (msg.message == WM_QUIT) {
                // Put back for the program's own loop, which ends on it.
                PostQuitMessage(static_cast<int>(msg.wParam));
                // Leaves with the transaction unanswered, which the caller then treats like a
                // time-out.
                return;
            }
            TranslateMessage(&msg);
            DispatchMessage(&msg);
            continue;
        }
        // Taken once PeekMessage has found nothing and passed to hasMessage in the wake test. The
        // task sleeps until an answer, a message or the deadline, and then the loop checks
        // everything again.
        uint64_t stuck = windowLayer.inputSignature();
        machine_.scheduler().wait(
            TaskState::Event, what, [&] { return answered() || windowLayer.hasMessage(*self, 0, 0, 0, stuck); },
            deadline);
    }
}

// Runs in the server's task as posted work. It calls the server's callback and passes the outcome
// to deliver; a transaction or conversation that has ended meanwhile is skipped.
void DdeManager::serve(DWORD id)
{
    auto it = transactions_.find(id);
    if (it == transactions_.end())
        return;
    Conversation* c = conversation(it->second.conversation);
    if (!c || !c->serverOpen)
        return;
    // These values are copied because the callback may erase the transaction or the conversation,
    // after which it and c must not be touched.
    DWORD serverId = c->serverInst;
    HCONV serverHandle = c->server;
    HSZ topic = c->topic;
    UINT type = it->second.type;
    UINT format = it->second.format;
    HSZ item = it->second.item;
    Instance* server = instance(serverId);
    if (!server)
        return;

    Answer answer;
    // A type the server filters out is answered without calling it; deliver then gets the Answer
    // as it was constructed.
    DWORD refusal = type == XTYP_REQUEST ? CBF_FAIL_REQUESTS : type == XTYP_POKE ? CBF_FAIL_POKES : CBF_FAIL_EXECUTES;
    if (!(server->flags & refusal)) {
        NameHold holdTopic(strings_, topic);
        NameHold holdItem(strings_, item);
        HDDEDATA in = 0;
        uint64_t serial = 0;
        if (type != XTYP_REQUEST) {
            in = data_.create(serverId, it->second.data, item, format, false);
            // The serial identifies this very block. If the callback frees the handle and its
            // number is given to a new block, freeIfSame leaves the new one alone.
            serial = data_.find(in)->serial;
        }
        HDDEDATA reply = invoke(serverId, type, format, serverHandle, topic, item, in, 0, 0);
        if (in)
            data_.freeIfSame(in, serial);
        // Has to come before the status is masked: 0xFFFFFFFF would become 0xC0FF, which has the
        // acknowledge bit set and would look like success.
        if (reply == CBR_BLOCK)
            return;  // left unanswered
        if (type == XTYP_REQUEST) {
            if (DataBlock* block = reply ? data_.find(reply) : nullptr) {
                answer.hasData = true;
                // Copied before the block may be freed below. A reply handle that is 0 or unknown
                // leaves hasData unset, and the client is told there was no data.
                answer.bytes = block->bytes;
                answer.format = block->format;
                answer.status = DDE_FACK;
                if (!block->appOwned)
                    data_.free(reply);  // the library takes the answer over
            }
        } else {
            // Lets only the acknowledge, busy and application bits through, a mask of 0xC0FF: a
            // reply of 0xA005 becomes 0x8005.
            answer.status = static_cast<WORD>(LOWORD(reply) & (DDE_FACK | DDE_FBUSY | DDE_FAPPSTATUS));
        }
    }
    deliver(id, std::move(answer));
}

// Stores the answer with its transaction while still in the server's task. A synchronous client
// finds it through its wait test; for an asynchronous one the completion is posted to the client's
// task.
void DdeManager::deliver(DWORD id, Answer answer)
{
    auto it = transactions_.find(id);
    if (it == transactions_.end())
        return;  // its conversation ended
    Transaction& t = it->second;
    // A test setting that loses this many answers. The transaction stays unanswered, so a
    // synchronous client runs into its time-out.
    if (machine_.faults().dropDdeAnswers > 0) {
        --machine_.faults().dropDdeAnswers;
        recordTransaction(t, "dropped", &answer);
        return;
    }
    // The client has already timed out or abandoned this one. The entry was kept only to recognise
    // this answer and can go now.
    if (t.orphaned) {
        recordTransaction(t, "late", &answer);
        eraseTransaction(id);
        return;
    }
    t.answered = true;
    t.answer = std::move(answer);
    if (t.async) {
        // With no live client task postTo would drop the work and the entry would stay behind, so
        // it is erased here instead.
        if (taskOf(t.clientInst))
            postTo(t.clientInst, [this, id] { complete(id); });
        else
            eraseTransaction(id);
    }
}

// Runs in the client's task and reports an asynchronous outcome through XTYP_XACT_COMPLETE.
void DdeManager::complete(DWORD id)
{
    auto it = transactions_.find(id);
    if (it == transactions_.end())
        return;
    // The client can abandon a transaction after deliver has posted this but before it runs; no
    // callback is made then.
    if (it->second.orphaned) {
        eraseTransaction(id);
        return;
    }
    // Taken out of the table before the callback, which may then abandon, disconnect or start
    // transactions without touching the one being reported.
    Transaction t = std::move(it->second);
    transactions_.erase(it);
    NameHold holdItem(strings_, t.item);
    if (t.item)
        strings_.release(t.item);  // the transaction's own reference; holdItem keeps it for the callback
    Conversation* c = conversation(t.conversation);
    HSZ topic = c ? c->topic : 0;
    NameHold holdTopic(strings_, topic);
    recordTransaction(t, answerResult(t.answer, t.type), &t.answer);
    HDDEDATA data = 0;
    uint64_t serial = 0;
    // A request with data gets a fresh handle owned by the client, an acknowledged poke or execute
    // gets TRUE, and the callback sees 0 for anything else.
    if (t.type == XTYP_REQUEST && t.answer.hasData) {
        data = data_.create(t.clientInst, t.answer.bytes, t.item, t.answer.format, false);
        serial = data_.find(data)->serial;
    } else if (t.type != XTYP_REQUEST && (t.answer.status & DDE_FACK)) {
        data = TRUE;
    }
    // The id goes in data1, so the program can match the outcome to its call, and the status flags
    // go in data2.
    invoke(t.clientInst, XTYP_XACT_COMPLETE, t.answer.hasData ? t.answer.format : t.format, t.conversation, topic,
           t.item, data, t.id, t.answer.status);
    // The handle is only valid during the callback.
    if (serial)
        data_.freeIfSame(data, serial);
}

// Erases one transaction and gives back its item reference. An unknown id is ignored. Loops over
// transactions_ must not call it directly, as it removes entries from that map.
void DdeManager::eraseTransaction(DWORD id)
{
    auto it = transactions_.find(id);
    if (it == transactions_.end())
        return;
    // Read before the erase, which makes the iterator invalid.
    HSZ item = it->second.item;
    transactions_.erase(it);
    if (item)
        strings_.release(item);
}

// Only marks the transactions; the server may still process them. Their entries stay until an
// answer comes in, a posted completion finds the mark, or the conversation ends.
BOOL DdeManager::abandon(DWORD idInst, HCONV handle, DWORD transaction)
{
    Instance* inst = instance(idInst);
    if (!inst)
        return FALSE;
    if (handle && !conversation(handle)) {
        inst->lastError = DMLERR_INVALIDPARAMETER;
        return FALSE;
    }
    bool any = false;
    for (auto& [id, t] : transactions_) {
        // Synchronous transactions are left alone, as are those abandoned before, so abandoning
        // the same id twice fails the second time.
        if (t.clientInst != idInst || !t.async || t.orphaned)
            continue;
        if ((handle && t.conversation != handle) || (transaction && id != transaction))
            continue;
        t.orphaned = true;
        recordTransaction(t, "abandoned", nullptr);
        any = true;
    }
    // Only a named id has to be found; with id 0 the call succeeds even when nothing was pending.
    if (transaction && !any) {
        inst->lastError = DMLERR_UNFOUND_QUEUE_ID;
        return FALSE;
    }
    return TRUE;
}

// ---- data handles ----------------------------------------------------------

HDDEDATA DdeManager::createData(DWORD idInst, const BYTE* source, DWORD size, DWORD offset, HSZ item, UINT format,
                                UINT command)
{
    Instance* inst = instance(idInst);
    if (!inst)
        return 0;
    std::vector<BYTE> bytes(size, 0);
    // The offset applies to the source alone: a size of 4 and an offset of 2 copy source bytes 2
    // to 5 to the start of the block.
    if (source && size)
        std::memcpy(bytes.data(), source + offset, size);
    return data_.create(idInst, std::move(bytes), item, format, (command & HDATA_APPOWNED) != 0);
}

// Hands out the address of the block's own bytes and not a copy, so writes change the data and the
// pointer is valid only while the block lives.
LPBYTE DdeManager::accessData(HDDEDATA h, DWORD* size)
{
    DataBlock* block = data_.find(h);
    if (!block) {
        failForCallingTask(DMLERR_INVALIDPARAMETER);
        return nullptr;
    }
    if (size)
        *size = static_cast<DWORD>(block->bytes.size());
    // A block of no bytes still has an address to hand out.
    if (block->bytes.empty())
        block->bytes.reserve(1);
    return block->bytes.data();
}

// Checks the handle and changes nothing, because accessData keeps no count of its callers.
BOOL DdeManager::unaccessData(HDDEDATA h)
{
    if (!data_.find(h)) {
        failForCallingTask(DMLERR_INVALIDPARAMETER);
        return FALSE;
    }
    return TRUE;
}

DWORD DdeManager::getData(HDDEDATA h, LPBYTE dest, DWORD max, DWORD offset)
{
    DataBlock* block = data_.find(h);
    if (!block) {
        failForCallingTask(DMLERR_INVALIDPARAMETER);
        return 0;
    }
    DWORD total = static_cast<DWORD>(block->bytes.size());
    if (!dest)
        return total;
    // Also keeps the unsigned subtraction below from wrapping when the offset lies past the end.
    if (offset >= total)
        return 0;
    // For 10 bytes, an offset of 8 and a max of 5, only the last 2 bytes are copied and the result
    // is 2.
    DWORD n = std::min(max, total - offset);
    std::memcpy(dest, block->bytes.data() + offset, n);
    return n;
}

// Ends the block at once, whoever owns it; a handle already freed is reported as an invalid
// parameter.
BOOL DdeManager::freeData(HDDEDATA h)
{
    if (!data_.free(h)) {
        failForCallingTask(DMLERR_INVALIDPARAMETER);
        return FALSE;
    }
    return TRUE;
}

// ---- event log -------------------------------------------------------------

void DdeManager::recordTransaction(const Transaction& t, const std::string& result, const Answer* answer)
{
    LoggedEvent e{"dde", {}};
    // May be null when the conversation has ended; the service and topic are then logged as empty
    // texts.
    Conversation* c = conversation(t.conversation);
    e.fields.reserve(11);  // a transaction is logged on every screen line
    e.fields.push_back({"type", typeName(t.type)});
    e.fields.push_back({"service", c ? nameOf(c->service) : std::string()});
    e.fields.push_back({"topic", c ? nameOf(c->topic) : std::string()});
    e.fields.push_back({"item", nameOf(t.item)});
    e.fields.push_back({"format", std::to_string(t.format)});
    // Requests send no data, so the field is left out for them.
    if (t.type != XTYP_REQUEST)
        e.fields.push_back({"data", loggedText(t.data, t.format)});
    e.fields.push_back({"mode", t.async ? "async" : "sync"});
    e.fields.push_back({"transaction", std::to_string(t.id)});
    e.fields.push_back({"result", result});
    // Callers pass null when there is no answer to show, as for a time-out or an abandoned
    // transaction.
    if (answer && answer->hasData)
        e.fields.push_back({"answer", loggedText(answer->bytes, answer->format)});
    e.fields.push_back({"time", std::to_string(machine_.clock().elapsed())});
    machine_.events().record(std::move(e));
}

// Logs connects and disconnects as the same kind of event as transactions. The names are read
// here, so it must be called while their handles are still live.
void DdeManager::recordConversation(const std::string& type, HSZ service, HSZ topic, const std::string& result)
{
    machine_.events().record({"dde",
                              {{"type", type},
                               {"service", nameOf(service)},
                               {"topic", nameOf(topic)},
                               {"result", result},
                               {"time", std::to_string(machine_.clock().elapsed())}}});
}

}  // namespace platform::dde
