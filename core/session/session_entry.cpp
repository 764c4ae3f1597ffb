#include "core/session/session_entry.h"

#include "core/client/app_activate.h"
#include "core/client/client_interface.h"
#include "core/client/client_link.h"
#include "core/client/dde_link.h"
#include "core/client/retrieval/document_retrieval.h"
#include "core/config/config_files.h"
#include "core/config/options.h"
#include "core/dialogs/research/research_dialog.h"
#include "core/resources/string_ids.h"
#include "core/session/end_session.h"
#include "core/session/error_box.h"
#include "core/text/format_text.h"
#include "core/session/library_state.h"
#include "core/session/request_text.h"
#include "core/session/session_clock.h"
#include "core/session/session_preparation.h"
#include "core/text/text_helpers.h"
#include "platform/kernel/kernel.h"
#include "platform/user/user.h"

#include <algorithm>

namespace core {

namespace {

constexpr const char kResearchClientModule[] = "QUIRA";
constexpr const char kMaximiseAction[] = "X";

// The research dialog, or one of the research client's own dialogs during
// which no research may start.
HWND findDialog(const char* title) { return FindWindow(kDialogClass, title); }

bool mustRefuse(RunningCall& call)
{
    if (call.busy) {
        const HWND researchDialog = findDialog(kResearchDialogTitle);
        if (researchDialog != 0 && IsWindowEnabled(researchDialog))
            SetActiveWindow(researchDialog);
        return true;
    }
    return findDialog(kClientDownloadDialogTitle) != 0 || findDialog(kClientToolbarDialogTitle) != 0;
}

// The record, its texts block and the three texts of the call. False when
// memory runs out; what was made stays with the session, which the call
// then ends.
bool prepareSessionRecord(config::ConfigState& config, SessionSlot& slot, HWND caller, const char* request,
                          const char* client, const char* callerTitle)
{
    if (!slot.exists()) {
        if (!createSessionRecord(slot, caller))
            return false;
        if (!createSessionTexts(*slot.record))
            return false;
    }
    SessionRecord& session = *slot.record;
    if (!replaceSessionText(session, SessionText::Request, request))
        return false;
    // The client validation program supplies the client when the research
    // client says so; the file is the one the previous session's settings
    // named (none before the first session).
    if (config::readValidationMode(config.settings.clientIniPath.c_str()) == 0)
        if (!replaceSessionText(session, SessionText::Client, client))
            return false;
    return replaceSessionText(session, SessionText::CallerTitle, callerTitle);
}

void loadSettingsForSession(LibraryState& state)
{
    state.session.record->pendingError[0] = '\0';
    state.link.logonId[0] = '\0';
    state.config.file = config::kConfigFile;
    config::loadSessionSettings(state.config.settings, state.module, state.config.file);
}

// False when a replacement text cannot be stored.
bool normaliseSessionRequest(HINSTANCE module, SessionSlot& slot)
{
    SessionRecord& session = *slot.record;
    const RequestOutcome outcome = normaliseRequestText(session.requestText);
    if (outcome == RequestOutcome::Kept)
        return true;
    char replacement[kTextBytes];
    LoadString(module, replacementStringId(outcome), replacement, sizeof replacement);
    return replaceSessionText(session, SessionText::Request, replacement);
}

// The research dialog answers what the call returns.
int16_t runResearchDialog(LibraryState& state, int16_t startMode)
{
    return research::openResearchDialog(state, *state.session.record, startMode);
}

}  // namespace

bool prepareSession(LibraryState& state, HWND caller, const char* request, const char* client, const char* callerTitle)
{
    if (state.session.exists())
        state.session.record->callerWindow = caller;
    if (!prepareSessionRecord(state.config, state.session, caller, request, client, callerTitle)) {
        showError(state.module, state.monitor, state.session, GetActiveWindow(), strings::kOutOfMemory);
        return false;
    }
    if (GetModuleHandle(kResearchClientModule) != 0)
        state.link.clientRunning = true;
    loadSettingsForSession(state);
    if (!normaliseSessionRequest(state.module, state.session)) {
        showError(state.module, state.monitor, state.session, GetActiveWindow(), strings::kOutOfMemory);
        return false;
    }
    if (!initialiseDde(state.link)) {
        showError(state.module, state.monitor, state.session, GetActiveWindow(), strings::kDdeUnavailable);
        return false;
    }
    // A research client that is already running: the conversation is made
    // sure of now, and its status tells whether it is signed on.
    if (state.link.clientRunning) {
        SessionRecord& session = *state.session.record;
        if (!checkLink(state, session))
            return false;
        const UINT status = pollStatus(state, session);
        state.link.signedOn = status != 0 && status != client::kStatusOffline;
    }
    startSessionClock(state.call, state.monitor);
    state.link.ruzaruvuFoundNothing = false;
    return true;
}

bool refusesNewSession(RunningCall& call) { return mustRefuse(call); }

void beginSessionCall(RunningCall& call, ClientLinkState& link, SessionSlot& slot, const char* callerTitle)
{
    call.busy = true;
    call.callerTitle = callerTitle;
    call.cancelRequested = false;
    link.clientRunning = false;
    link.signedOn = false;
    // A reused session keeps the mark of the logon ID it wrote into the
    // client, so that its end empties it there, however it ends.
    if (!slot.exists())
        link.logonIdTemporary = false;
}

void finishSessionCall(RunningCall& call)
{
    call.callerTitle = nullptr;
    call.busy = false;
}

namespace {

int16_t prepareAndRunSession(LibraryState& state, HWND caller, const char* request, const char* client,
                             const char* callerTitle, int16_t startMode)
{
    if (!prepareSession(state, caller, request, client, callerTitle))
        return kDialogFailed;
    int16_t result = runResearchDialog(state, startMode);
    if (result == kCitationReady && state.session.exists() && state.session.record->appType == config::AppType::None) {
        QUIRAAPPACTIVATE(kResearchClientTitle, kMaximiseAction);
        result = kContinueInClient;
    }
    return result;
}

void answer(RunningCall& call, const char* text) { copyText(call.infoResult, text, sizeof call.infoResult); }

void answerNumber(RunningCall& call, int number) { formatText(call.infoResult, sizeof call.infoResult, "%d", number); }

// The answers that need the session's retrieval state.
void answerAboutRetrieval(LibraryState& state, const SessionRecord& session, InfoType type)
{
    if (!session.flow || !session.texts)
        return;
    const ServiceFlow& flow = *session.flow;
    switch (type) {
    case InfoType::DocumentsFound: answerNumber(state.call, flow.documentsFound); break;
    case InfoType::CurrentDocument:
        // Before the first document is opened, the first is the one to come.
        answerNumber(state.call, flow.currentDocument == 0 && flow.documentsFound > 0 ? 1 : flow.currentDocument);
        break;
    case InfoType::ScreenCount: answerNumber(state.call, flow.screenCount); break;
    case InfoType::CurrentScreen:
        answerNumber(state.call, std::min<int>(flow.screensDone + 1, flow.screenCount));
        break;
    case InfoType::ServiceName: answer(state.call, flow.displayName); break;
    case InfoType::Description: answer(state.call, session.texts->description); break;
    case InfoType::StatusLine: answer(state.call, session.texts->statusLine); break;
    default: break;
    }
}

}  // namespace

}  // namespace core

using namespace core;

extern "C" int16_t QUIRADIALOG(HWND callerWindow, const char* requestText, const char* clientText,
                               const char* callerTitle, const char*, int16_t startMode, int16_t, int16_t)
{
    LibraryState& state = libraryState();
    if (mustRefuse(state.call))
        return kDialogRefused;
    beginSessionCall(state.call, state.link, state.session, callerTitle);

    const int16_t result = prepareAndRunSession(state, callerWindow, requestText, clientText, callerTitle, startMode);

    finishSessionCall(state.call);
    if (result != kCitationReady)
        endSession(state);
    return result;
}

extern "C" int16_t QUIRADATA(HWND callerWindow)
{
    LibraryState& state = libraryState();
    SessionRecord* session = state.session.record;
    if (!session)
        return kDataFailed;
    if (callerWindow != session->callerWindow)
        return kDataWrongCaller;
    // A QUIRADATA inside a running QUIRADIALOG or QUIRADATA leaves the
    // guard to the outermost call.
    const bool outerBusy = state.call.busy;
    state.call.busy = true;
    int16_t result = kDataFailed;
    if (session->functionCode == 0 || session->functionCode > kQuirastat)
        result = kDataNothingMore;
    else if (state.call.cancelRequested)
        result = kDataCancelled;
    else
        result = retrieveScreen(state, *session);
    if (result < 3 && result != kDataWrongCaller)
        destroyProgressWindow(state.call, state.monitor, state.session);
    state.call.busy = outerBusy;
    return result;
}

extern "C" const char* QUIRAINFO(HWND callerWindow, int16_t typeNumber)
{
    LibraryState& state = libraryState();
    state.call.infoResult[0] = '\0';
    const auto type = static_cast<InfoType>(typeNumber);
    if (type == InfoType::Version) {
        answer(state.call, kVersion);
        return state.call.infoResult;
    }
    if (type == InfoType::VersionText) {
        formatText(state.call.infoResult, sizeof state.call.infoResult, kVersionTemplate, kVersion);
        return state.call.infoResult;
    }
    SessionRecord* session = state.session.record;
    if (!session || callerWindow != session->callerWindow)
        return state.call.infoResult;
    switch (type) {
    case InfoType::EndSession: endSession(state); break;
    case InfoType::RequestText: answer(state.call, session->requestText); break;
    case InfoType::ClientText: answer(state.call, session->clientText); break;
    case InfoType::ClientIniPath: answer(state.call, state.config.settings.clientIniPath.c_str()); break;
    default: answerAboutRetrieval(state, *session, type); break;
    }
    return state.call.infoResult;
}

// Takes no window, so unlike QUIRAINFO's type 0 it ends the session whoever calls.
extern "C" int16_t QUIRAENDSESSION()
{
    endSession(libraryState());
    return 0;
}

extern "C" int16_t QUIRAGETAPPTYPE()
{
    SessionRecord* session = libraryState().session.record;
    return session ? config::numberOf(session->appType) : int16_t{0};
}

// From here on QUIRADATA and QUIRAINFO accept only the new window. The message is posted, so this
// call returns without waiting for the new owner to handle it.
extern "C" HWND QUIRASETOWNERWINDOW(HWND window)
{
    SessionRecord* session = libraryState().session.record;
    if (!session)
        return 0;
    const HWND previous = session->callerWindow;
    session->callerWindow = window;
    PostMessage(window, kOwnerWindowMessage, 0, 0);
    return previous;
}
