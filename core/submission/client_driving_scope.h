// While a search drives the research client: the session counts as having
// started an operation, the mouse shows the wait cursor and the research
// dialog's task gets no keyboard or mouse input. Leaving the scope puts the
// input and the previous cursor back, whichever way the submission ended.
#pragma once

#include "core/session/library_state.h"

namespace core {

class ClientDrivingScope {
public:
    ClientDrivingScope(HINSTANCE module, RunningCall& call, MonitorState& monitor, SessionRecord& session);
    ~ClientDrivingScope();
    ClientDrivingScope(const ClientDrivingScope&) = delete;
    ClientDrivingScope& operator=(const ClientDrivingScope&) = delete;

private:
    MonitorState& monitor_;
    HCURSOR previousCursor_;
};

}  // namespace core
