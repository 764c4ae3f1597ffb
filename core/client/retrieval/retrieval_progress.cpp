#include "core/client/retrieval/retrieval_progress.h"

#include "core/client/services/service_strings.h"
#include "core/client/services/service_texts.h"
#include "core/session/monitor/activity_monitor.h"
#include "core/session/progress_window.h"

namespace core {

bool openRetrievalProgress(LibraryState& state, SessionRecord& session)
{
    if (session.progressWindow != 0)
        return true;
    if (!openProgressWindow(state.module, state.session, state.call, state.monitor))
        return false;
    installEscHook(state.module, state.monitor, session);
    if (session.flow && session.texts) {
        const ServiceFlow& flow = *session.flow;
        setStatusLine(state.module, session, strings::kRetrievingPage, static_cast<const char*>(session.texts->title),
                      flow.currentDocument, flow.screensDone + 1, flow.screenCount);
        showStatusLine(state.module, state.session, session);
    }
    return true;
}

}  // namespace core
