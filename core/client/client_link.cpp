#include "core/client/client_link.h"

#include "core/client/app_activate.h"
#include "core/client/client_interface.h"
#include "core/client/dde_link.h"
#include "core/client/load_quira.h"
#include "core/resources/string_ids.h"
#include "core/session/error_box.h"
#include "core/text/format_text.h"
#include "core/text/resource_text.h"
#include "core/text/text_helpers.h"
#include "platform/kernel/modules.h"
#include "platform/kernel/resources_api.h"
#include "platform/kernel/tasks_api.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace core {
namespace {

uint32_t nowSeconds() { return GetTickCount() / 1000; }

// Counts the terminating zero, which CF_TEXT data must carry: "[SIGNOFF()]" has 11 characters and
// is sent as 12 bytes.
DWORD textLength(const char* text) { return static_cast<DWORD>(std::strlen(text) + 1); }

// The first 31 characters of the last answer.
void answerPrefix(const ClientLinkState& link, char (&prefix)[32]) { copyText(prefix, link.lastAnswer, sizeof prefix); }

}  // namespace

void dispatchOneMessage(const SessionSlot& slot, platform::user::MessagePump& pump)
{
    const SessionRecord* session = slot.record;
    pump.dispatchOne(session ? session->dialogWindow : 0);
}

bool connect(LibraryState& state, SessionRecord& session)
{
    if (!state.link.clientRunning)
        return false;
    session.serviceNameHandle = DdeCreateStringHandle(state.link.ddeInstance, client::kService, CP_WINANSI);
    session.topicNameHandle = DdeCreateStringHandle(state.link.ddeInstance, client::kTopic, CP_WINANSI);
    if (session.serviceNameHandle == 0 || session.topicNameHandle == 0) {
        showError(state.module, state.monitor, state.session, session.callerWindow, strings::kOutOfMemory);
        return false;
    }
    session.conversation =
        DdeConnect(state.link.ddeInstance, session.serviceNameHandle, session.topicNameHandle, nullptr);
    if (session.conversation != 0)
        return true;
    char question[kErrorMessageSize] = {};
    LoadString(state.module, strings::kClientNotResponding, question, sizeof question);
    if (showMessage(state.module, state.monitor, state.session, session.callerWindow, question, kErrorBoxCaption,
                    MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    QUIRAAPPACTIVATE(client::kWindowTitle, "C");
    // The client ends in its own task after its window went; until its
    // module is gone a start would only find the closing client.
    const DWORD closedAt = GetTickCount();
    {
        platform::user::MessagePump pump;
        while (GetModuleHandle(client::kModuleName) != 0 && GetTickCount() - closedAt < kClientWindowWaitSeconds * 1000)
            dispatchOneMessage(state.session, pump);
    }
    if (QUIRALOADQUIRA() == 0)
        return false;
    // The restart made the DDE instance afresh; the names belong to the old one.
    if (session.serviceNameHandle == 0)
        session.serviceNameHandle = DdeCreateStringHandle(state.link.ddeInstance, client::kService, CP_WINANSI);
    if (session.topicNameHandle == 0)
        session.topicNameHandle = DdeCreateStringHandle(state.link.ddeInstance, client::kTopic, CP_WINANSI);
    session.conversation =
        DdeConnect(state.link.ddeInstance, session.serviceNameHandle, session.topicNameHandle, nullptr);
    return session.conversation != 0;
}

// The item's name replaces whatever command the buffer held, so a command has to be sent before
// such a request or built after it.
bool request(LibraryState& state, SessionRecord& session, UINT itemStringId, HDDEDATA* dataMarker)
{
    LoadString(state.module, itemStringId, session.command, sizeof session.command);
    return request(state, session, session.command, dataMarker);
}

bool request(LibraryState& state, SessionRecord& session, const char* item, HDDEDATA* dataMarker)
{
    const HSZ itemHandle = DdeCreateStringHandle(state.link.ddeInstance, item, CP_WINANSI);
    if (itemHandle == 0) {
        showError(state.module, state.monitor, state.session, session.callerWindow, strings::kOutOfMemory);
        return false;
    }
    session.transactionStart = nowSeconds();
    session.transactionState = TransactionState::Pending;
    state.link.pendingTransaction = PendingTransaction::Request;
    DWORD transaction = 0;
    if (!DdeClientTransaction(nullptr, 0, session.conversation, itemHandle, CF_TEXT, XTYP_REQUEST, TIMEOUT_ASYNC,
                              &transaction)) {
        state.link.pendingTransaction = PendingTransaction::Command;
        DdeFreeStringHandle(state.link.ddeInstance, itemHandle);
        return false;
    }
    {
        platform::user::MessagePump pump;
        while (session.transactionState == TransactionState::Pending) {
            if (nowSeconds() - session.transactionStart > kRequestWaitSeconds) {
                session.transactionState = TransactionState::TimedOut;
                break;
            }
            dispatchOneMessage(state.session, pump);
        }
    }
    state.link.pendingTransaction = PendingTransaction::Command;
    if (state.call.cancelRequested)
        session.transactionState = TransactionState::TimedOut;
    DdeFreeStringHandle(state.link.ddeInstance, itemHandle);
    if (session.transactionState != TransactionState::Answered)
        return false;
    if (dataMarker)
        *dataMarker = state.link.lastAnswerData;
    return true;
}

// Modes 1 and 2 take the same path here. The status polls load their item name into the command
// buffer, so the command is gone afterwards. A 0 may also mean that it was accepted but READY did
// not follow.
HDDEDATA execute(LibraryState& state, SessionRecord& session, ExecuteMode mode)
{
    const HDDEDATA result =
        DdeClientTransaction(reinterpret_cast<const BYTE*>(session.command), textLength(session.command),
                             session.conversation, 0, CF_TEXT, XTYP_EXECUTE, kCommandTimeoutMs, nullptr);
    if (result == 0 || mode == ExecuteMode::SendOnly)
        return result;
    return waitForReady(state, session) ? result : 0;
}

// Loads the name into a local buffer, so unlike a request by string id it leaves the session's
// command intact.
HDDEDATA poke(LibraryState& state, SessionRecord& session, UINT itemStringId, const char* text)
{
    char item[kTextBytes] = {};
    LoadString(state.module, itemStringId, item, sizeof item);
    return poke(state, session, item, text);
}

HDDEDATA poke(LibraryState& state, SessionRecord& session, const char* item, const char* text)
{
    const HSZ itemHandle = DdeCreateStringHandle(state.link.ddeInstance, item, CP_WINANSI);
    if (itemHandle == 0 || text == nullptr) {
        if (itemHandle != 0)
            DdeFreeStringHandle(state.link.ddeInstance, itemHandle);
        showError(state.module, state.monitor, state.session, session.callerWindow, strings::kOutOfMemory);
        return 0;
    }
    const HDDEDATA result =
        DdeClientTransaction(reinterpret_cast<const BYTE*>(text), textLength(text), session.conversation, itemHandle,
                             CF_TEXT, XTYP_POKE, kCommandTimeoutMs, nullptr);
    DdeFreeStringHandle(state.link.ddeInstance, itemHandle);
    return result;
}

UINT pollStatus(LibraryState& state, SessionRecord& session)
{
    HDDEDATA marker = 0;
    if (!request(state, session, client::kStatusItem, &marker))
        return client::kNoStatus;
    if (marker == 0 && !request(state, session, client::kStatusItem, &marker))
        return client::kNoStatus;
    char prefix[32];
    answerPrefix(state.link, prefix);
    for (UINT id = client::kStatusReady; id <= client::kStatusTimeout; ++id)
        if (equalsResourceText(state.module, prefix, id))
            return id;
    return client::kNoStatus;
}

// The limit is tested between polls, not during one. At exactly 600 seconds another poll still
// starts, and READY at 640 seconds counts as success, while BUSY then ends the wait.
bool waitForReady(LibraryState& state, SessionRecord& session)
{
    const uint32_t start = nowSeconds();
    for (;;) {
        const UINT status = pollStatus(state, session);
        if (status == client::kStatusReady)
            return true;
        if (status != client::kStatusDialing && status != client::kStatusBusy)
            return false;
        if (nowSeconds() - start > kReadyWaitSeconds)
            return false;
    }
}

const char* screenLine(LibraryState& state, SessionRecord& session, int n)
{
    char itemFormat[kTextBytes] = {};
    LoadString(state.module, client::kLineItem, itemFormat, sizeof itemFormat);
    formatText(session.command, sizeof session.command, itemFormat, n);
    HDDEDATA marker = 0;
    if (!request(state, session, session.command, &marker) || marker == 0)
        return nullptr;
    // The padding text holds 79 blanks, so an empty line takes it twice.
    char padding[kTextBytes] = {};
    const int paddingLength = LoadString(state.module, client::kLinePadding, padding, sizeof padding);
    int length = static_cast<int>(std::strlen(state.link.lastAnswer));
    while (paddingLength > 0 && length < client::kScreenColumns) {
        char piece[kTextBytes] = {};
        copyText(piece, padding, std::min(paddingLength, client::kScreenColumns - length) + 1);
        length += appendText(state.link.lastAnswer, piece, sizeof state.link.lastAnswer);
    }
    return state.link.lastAnswer;
}

bool syncTimeout(LibraryState& state, SessionRecord& session)
{
    if (!request(state, session, client::kTimeoutItem))
        return false;
    char prefix[32];
    answerPrefix(state.link, prefix);
    // A number too large for an int must not wrap round to the setting:
    // strtol holds it at its limit instead.
    if (std::strtol(prefix, nullptr, 10) == static_cast<long>(state.config.settings.timeoutMinutes))
        return true;
    char minutes[16] = {};
    formatText(minutes, sizeof minutes, "%d", static_cast<int>(state.config.settings.timeoutMinutes));
    return poke(state, session, client::kTimeoutItem, minutes) != 0;
}

bool checkLink(LibraryState& state, SessionRecord& session)
{
    const HWND active = GetActiveWindow();
    bool linked = false;
    if (QUIRALOADQUIRA() != 0) {
        QUIRAAPPACTIVATE(client::kWindowTitle, "N");
        SetActiveWindow(active);
        if (session.conversation == 0) {
            linked = connect(state, session) && syncTimeout(state, session);
        } else {
            HDDEDATA marker = 0;
            if (request(state, session, client::kLivenessItem, &marker)) {
                if (marker != 0) {
                    syncTimeout(state, session);
                    linked = true;
                } else {
                    disconnect(state.link, session);
                    linked = connect(state, session) && syncTimeout(state, session);
                }
            }
        }
    }
    if (!linked)
        showError(state.module, state.monitor, state.session, session.callerWindow, strings::kLinkFailed);
    return linked;
}

void returnFocus(SessionRecord& session)
{
    if (session.dialogWindow != 0) {
        SetActiveWindow(session.dialogWindow);
        return;
    }
    QUIRAAPPACTIVATE(session.callerTitle, "");
}

}  // namespace core
