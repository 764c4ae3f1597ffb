#include "core/submission/client_driving_scope.h"

#include "core/session/monitor/activity_monitor.h"
#include "platform/user/user.h"

namespace core {

ClientDrivingScope::ClientDrivingScope(LibraryState& state, SessionRecord& session) : state_(state)
{
    // From now on the periodic status poll stays off: it would run inside
    // the submission's own waits.
    state.call.operationStarted = true;
    previousCursor_ = SetCursor(LoadCursor(0, MAKEINTRESOURCE(IDC_WAIT)));
    installInputHooks(state.module, state.monitor, session);
}

ClientDrivingScope::~ClientDrivingScope()
{
    removeInputHooks(state_.monitor);
    SetCursor(previousCursor_);
}

}  // namespace core
