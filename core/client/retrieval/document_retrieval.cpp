#include "core/client/retrieval/document_retrieval.h"

#include "core/client/retrieval/document_paging.h"
#include "core/client/retrieval/pages_dialog.h"
#include "core/client/retrieval/retrieval_progress.h"
#include "core/client/retrieval/screen_delivery.h"
#include "core/client/retrieval/wrap_up.h"
#include "core/client/services/screen_count.h"
#include "core/client/services/service_constants.h"
#include "core/client/services/service_start.h"
#include "core/client/services/service_strings.h"
#include "core/client/services/service_texts.h"
#include "core/session/error_box.h"
#include "core/session/session_entry.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/message_pump.h"
#include "platform/user/user.h"

namespace core {

namespace {

constexpr uint16_t kServiceOrder[] = {kRiruViva, kRuzaruvu, kQuirasee, kQuirastat};
constexpr int16_t kScreenAlreadyShown = 2;

// Every waiting message, dialog messages to the progress window, so that
// its Cancel takes effect before the screen is read.
void dispatchPending(const SessionRecord& session)
{
    platform::user::MessagePump().dispatchWaiting(session.progressWindow);
}

class Retrieval {
public:
    Retrieval(LibraryState& state, SessionRecord& session) : state_(state), session_(session) {}

    int16_t run();

private:
    ServiceFlow& flow() { return *session_.flow; }
    // Every document of the current service has been delivered (or skipped).
    bool serviceDone() { return flow().documentComplete && flow().currentDocument == flow().documentsFound; }
    int16_t deliver();

    LibraryState& state_;
    SessionRecord& session_;
    bool serviceStarted_ = false;
    bool newDocument_ = false;
};

int16_t Retrieval::run()
{
    for (;;) {
        // A document under way (or a later RUZARUV'U that found nothing)
        // pages on; a new document opens at its first screen.
        bool continuing = !flow().documentComplete;
        if (serviceDone()) {
            const int16_t next = nextChosenService(session_);
            if (next == 0) {
                wrapUpRetrieval(state_, session_);
                return kDataNothingMore;
            }
            session_.functionCode = next;
            serviceStarted_ = true;
            flow().appendMode = 1;
            state_.link.ruzaruvuFoundNothing = false;
            if (startService(state_, session_)) {
                if (state_.call.cancelRequested)
                    return kDataCancelled;
                continue;
            }
            if (!state_.link.ruzaruvuFoundNothing)
                return kDataFailed;
            // A RUZARUV'U that found nothing is read page by page until its
            // end text shows.
            flow().currentDocument = 0;
            flow().endReached = 0;
            flow().documentComplete = 0;
            flow().screensDone = 0;
            newDocument_ = true;
            continuing = true;
        } else if (flow().documentComplete) {
            ServiceFlow& f = flow();
            ++f.currentDocument;
            f.endReached = 0;
            f.documentComplete = 0;
            f.screensDone = 0;
            newDocument_ = true;
            // Every later document asks how many screens to take; the first
            // asks when it is long or its service was started by this call.
            const bool askPages = f.currentDocument > 1 ||
                                  f.screenCount > static_cast<int>(state_.config.settings.pageThreshold) ||
                                  serviceStarted_;
            if (f.currentDocument > 1) {
                session_.texts->description[0] = '\0';
                setStatusLine(state_.module, session_, strings::kRetrievingDocument,
                              static_cast<const char*>(session_.texts->title), f.currentDocument, f.documentsFound);
                showStatusLine(state_.module, state_.session, session_);
                if (!moveToNextDocument(state_, session_) || !readScreenCount(state_, session_))
                    return kDataFailed;
                f.appendMode = 1;
            } else if (session_.progressWindow == 0 && state_.call.ownProgressWindow) {
                openRetrievalProgress(state_.module, state_.session, state_.call, state_.monitor, session_);
            }
            if (askPages) {
                const PagesOutcome outcome = runPagesDialog(state_, session_);
                if (outcome == PagesOutcome::Stop)
                    return kDataCancelled;
                if (outcome == PagesOutcome::Failed)
                    return kDataFailed;
                if (outcome == PagesOutcome::Skip)
                    continue;
            }
        }
        if (continuing) {
            showStatusLine(state_.module, state_.session, session_);
            // The running-header check already showed the third screen.
            if (hasRunningHeader(session_.functionCode) && flow().screensDone == kScreenAlreadyShown)
                return deliver();
            if (flow().documentsFound == 0 && flow().screensDone >= kFoundNothingScreenLimit) {
                showError(state_.module, state_.monitor, state_.session, GetActiveWindow(),
                          strings::kCommunicationError, flow().titleStringId);
                return kDataFailed;
            }
        }
        if (!pageForward(state_, session_, newDocument_ ? PageKind::NewDocument : PageKind::Continuing)) {
            if (continuing && !state_.call.cancelRequested)
                showError(state_.module, state_.monitor, state_.session, GetActiveWindow(),
                          strings::kCommunicationError, flow().titleStringId);
            return kDataFailed;
        }
        return deliver();
    }
}

// The screen on display goes to the clipboard, unless the user cancelled
// meanwhile; the answer says whether it starts a document.
int16_t Retrieval::deliver()
{
    dispatchPending(session_);
    if (state_.call.cancelRequested)
        return kDataCancelled;
    if (!readAndDeliverScreen(state_, session_))
        return kDataFailed;
    ServiceFlow& f = flow();
    if (f.documentComplete && f.currentDocument < f.documentsFound)
        setStatusLine(state_.module, session_, strings::kRetrievingDocument,
                      static_cast<const char*>(session_.texts->title), f.currentDocument + 1, f.documentsFound);
    if (!newDocument_)
        return kDataNextScreen;
    return f.appendMode ? kDataAppendedDocument : kDataNewTarget;
}

}  // namespace

int16_t nextChosenService(const SessionRecord& session)
{
    bool past = false;
    for (uint16_t service : kServiceOrder) {
        if (past && (session.serviceMask & service) != 0)
            return static_cast<int16_t>(service);
        if (service == static_cast<uint16_t>(session.functionCode))
            past = true;
    }
    return 0;
}

int16_t retrieveScreen(LibraryState& state, SessionRecord& session)
{
    if (!session.flow || !session.texts)
        return kDataFailed;
    if (session.progressWindow != 0 && GetActiveWindow() == session.callerWindow)
        SetActiveWindow(session.progressWindow);
    return Retrieval(state, session).run();
}

}  // namespace core
