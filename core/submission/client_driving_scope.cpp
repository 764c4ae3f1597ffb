#include "core/submission/client_driving_scope.h"

#include "core/session/monitor/activity_monitor.h"
#include "platform/user/user.h"

namespace core {

ClientDrivingScope::ClientDrivingScope(HINSTANCE module, RunningCall& call, MonitorState& monitor,
                                       SessionRecord& session)
    : monitor_(monitor)
{
    // From now on the periodic status poll stays off: it would run inside
    // the submission's own waits.
    call.operationStarted = true;
    previousCursor_ = SetCursor(LoadCursor(0, MAKEINTRESOURCE(IDC_WAIT)));
    installInputHooks(module, monitor, session);
}

ClientDrivingScope::~ClientDrivingScope()
{
    removeInputHooks(monitor_);
    SetCursor(previousCursor_);
}

}  // namespace core
