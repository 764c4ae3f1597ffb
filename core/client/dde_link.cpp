#include "core/client/dde_link.h"

#include "core/text/text_helpers.h"

namespace core {

bool initialiseDde(ClientLinkState& link)
{
    if (link.ddeInstance != 0)
        return true;
    DWORD instance = 0;
    if (DdeInitialize(&instance, &QUIRADDECALLBACK, APPCMD_CLIENTONLY, 0) != DMLERR_NO_ERROR)
        return false;
    link.ddeInstance = instance;
    return true;
}

void uninitialiseDde(ClientLinkState& link)
{
    if (link.ddeInstance != 0)
        DdeUninitialize(link.ddeInstance);
    link.ddeInstance = 0;
}

void disconnect(ClientLinkState& link, SessionRecord& session)
{
    if (session.serviceNameHandle != 0)
        DdeFreeStringHandle(link.ddeInstance, session.serviceNameHandle);
    if (session.topicNameHandle != 0)
        DdeFreeStringHandle(link.ddeInstance, session.topicNameHandle);
    session.serviceNameHandle = 0;
    session.topicNameHandle = 0;
    if (session.conversation != 0)
        DdeDisconnect(session.conversation);
    session.conversation = 0;
}

}  // namespace core

extern "C" HDDEDATA QUIRADDECALLBACK(UINT type, UINT, HCONV, HSZ, HSZ, HDDEDATA data, DWORD, DWORD)
{
    using namespace core;
    if (type != XTYP_XACT_COMPLETE)
        return 0;
    LibraryState& state = libraryState();
    SessionRecord* session = state.session.record;
    if (data == 0) {
        if (session)
            session->transactionState = TransactionState::Failed;
        return 0;
    }
    if (state.link.pendingTransaction != PendingTransaction::Request)
        return 0;
    char answer[kTextBytes] = {};
    DdeGetData(data, reinterpret_cast<LPBYTE>(answer), sizeof answer, 0);
    answer[sizeof answer - 1] = '\0';
    DdeFreeDataHandle(data);
    copyLine(state.link.lastAnswer, answer, sizeof state.link.lastAnswer);
    state.link.lastAnswerData = data;
    if (session)
        session->transactionState = TransactionState::Answered;
    return 0;
}
