/*
 * Gives a retrieval its progress window and fills in the first status line. The window comes
 * first, then the Esc hook, so a window that cannot be made leaves no hook behind.
 */
#include "core/client/retrieval/retrieval_progress.h"

#include "core/client/services/service_strings.h"
#include "core/client/services/service_texts.h"
#include "core/session/monitor/activity_monitor.h"
#include "core/session/progress_window.h"

namespace core {

bool openRetrievalProgress(HINSTANCE module, SessionSlot& slot, RunningCall& call, MonitorState& monitor,
                           SessionRecord& session)
{
    if (session.progressWindow != 0)
        return true;
    if (!openProgressWindow(module, slot, call, monitor))
        return false;
    installEscHook(module, monitor, session);
    if (session.flow && session.texts) {
        const ServiceFlow& flow = *session.flow;
        // screensDone counts finished screens, so the one under way is one higher: with 0 of 5
        // done, the line speaks of screen 1 of 5.
        setStatusLine(module, session, strings::kRetrievingPage, static_cast<const char*>(session.texts->title),
                      flow.currentDocument, flow.screensDone + 1, flow.screenCount);
        showStatusLine(module, slot, session);
    }
    return true;
}

}  // namespace core
