/*
 * Runs a service start as a chain in which each step relies on the one before: the flow is
 * prepared, the client signed on, the citation sent, then the documents and the screens of the
 * first are counted. The first step to fail ends the start with false. When results stay in the
 * research client the chain ends early with success, right after the citation.
 */
#include "core/client/services/service_start.h"

#include "core/client/services/document_count.h"
#include "core/client/services/flow_preparation.h"
#include "core/client/services/screen_count.h"
#include "core/client/services/send_citation.h"
#include "core/client/services/service_strings.h"
#include "core/client/services/service_texts.h"
#include "core/client/signon/sign_on.h"
#include "core/config/application_table.h"
#include "core/session/error_box.h"
#include "core/session/monitor/activity_monitor.h"
#include "platform/user/user.h"

namespace core {

namespace {

// While the research dialog is open the user waits with the hourglass and
// the dialog takes no input; both end with the start, whichever way it ends.
class BusyResearchDialog {
public:
    BusyResearchDialog(LibraryState& state, SessionRecord& session) : state_(state)
    {
        // If the hooks are already in place, this object stays inactive and its destructor leaves
        // them to whoever installed them.
        if (session.dialogWindow == 0 || inputHooksInstalled(state.monitor))
            return;
        installInputHooks(state.module, state.monitor, session);
        previousCursor_ = SetCursor(LoadCursor(0, MAKEINTRESOURCE(IDC_WAIT)));
        active_ = true;
    }
    ~BusyResearchDialog()
    {
        if (!active_)
            return;
        removeInputHooks(state_.monitor);
        SetCursor(previousCursor_);
    }
    // A copy would remove the hooks and restore the cursor a second time.
    BusyResearchDialog(const BusyResearchDialog&) = delete;
    BusyResearchDialog& operator=(const BusyResearchDialog&) = delete;

private:
    LibraryState& state_;
    HCURSOR previousCursor_ = 0;
    bool active_ = false;
};

}  // namespace

bool startService(LibraryState& state, SessionRecord& session, SignOnStep signOnStep)
{
    // Declared before the first step, so its destructor runs on every return below.
    BusyResearchDialog busy(state, session);
    if (!prepareServiceFlow(state.module, state.monitor, state.session, state.config, session))
        return false;
    if (signOnStep == SignOnStep::Run && !signOn(state, session))
        return false;
    // Taken only now because the flow block may not exist before prepareServiceFlow has succeeded.
    ServiceFlow& flow = *session.flow;
    if (!sendCitation(state, session)) {
        // A cancelled operation also ends in a failed citation, but the user asked for that and
        // gets no error.
        if (!state.call.cancelRequested)
            showError(state.module, state.monitor, state.session, GetActiveWindow(), strings::kCommunicationError,
                      flow.titleStringId);
        return false;
    }
    if (session.appType == config::AppType::None)
        return true;
    if (!countDocuments(state, session))
        return false;
    advanceStatusLine(state.module, state.session, session);
    if (!readScreenCount(state, session))
        return false;
    if (session.functionCode == kRuzaruvu)
        loadText(state.module, strings::kFirstDocumentHeader, state.link.expectedHeader,
                 sizeof state.link.expectedHeader);
    // Set before any document has been read, so that retrieval begins with document 1 as the next
    // one.
    flow.documentComplete = 1;
    // With 12 screens the numbers read "document 1, page 1 of 12", so screenCount must have been
    // read by now.
    setStatusLine(state.module, session, strings::kRetrievingPage, static_cast<const char*>(session.texts->title), 1, 1,
                  flow.screenCount);
    return true;
}

}  // namespace core
