#include "core/session/end_session.h"

#include "core/client/dde_link.h"
#include "core/client/signon/sign_on.h"
#include "core/session/monitor/activity_monitor.h"
#include "core/session/session_clock.h"
#include "platform/user/user.h"

namespace core {

void destroyProgressWindow(RunningCall& call, MonitorState& monitor, SessionSlot& slot)
{
    // Esc is the caller's own key again once there is no window to cancel.
    removeEscHook(monitor);
    if (SessionRecord* session = slot.record) {
        if (session->progressWindow != 0 && IsWindow(session->progressWindow))
            DestroyWindow(session->progressWindow);
        session->progressWindow = 0;
    }
    call.progressWindow = 0;
}

void endSession(LibraryState& state, EndingBy by)
{
    if (state.call.busy)
        return;
    if (by == EndingBy::Call)
        stopSessionClock(state.monitor);
    if (!state.session.exists())
        return;
    removeInputHooks(state.monitor);
    destroyProgressWindow(state.call, state.monitor, state.session);
    if (state.link.logonIdTemporary)
        clearLogonId(state, *state.session.record);
    disconnect(state.link, *state.session.record);
    uninitialiseDde(state.link);
    freeSession(state.session);
}

}  // namespace core
