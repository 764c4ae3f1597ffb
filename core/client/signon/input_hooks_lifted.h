// While the user must type into something the library did not make (the
// logon ID library's own dialog) or into the Logon dialog, the activity
// monitor's input hooks are off. The research dialog's task gets them back
// when this goes, however the steps in between ended.
#pragma once

#include "core/session/monitor/monitor_state.h"
#include "core/session/session_record.h"
#include "core/session/monitor/activity_monitor.h"

namespace core {

class InputHooksLifted {
public:
    // Only while the research dialog is open: without it there is no task
    // whose input the hooks block.
    InputHooksLifted(HINSTANCE module, MonitorState& monitor, SessionRecord& session)
        : module_(module), monitor_(monitor), session_(session), lifted_(session.dialogWindow != 0)
    {
        if (lifted_)
            removeInputHooks(monitor_);
    }
    ~InputHooksLifted()
    {
        if (lifted_ && session_.dialogWindow != 0)
            installInputHooks(module_, monitor_, session_);
    }
    InputHooksLifted(const InputHooksLifted&) = delete;
    InputHooksLifted& operator=(const InputHooksLifted&) = delete;

private:
    HINSTANCE module_;
    MonitorState& monitor_;
    SessionRecord& session_;
    bool lifted_;
};

}  // namespace core
