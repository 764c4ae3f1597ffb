// The export call that is running (QUIRADIALOG, QUIRADATA and the others
// that open a session), as the session code keeps it across the call.
#pragma once

#include "core/session/session_record.h"
#include "platform/kernel/types.h"

namespace core {

struct RunningCall {
    // A QUIRADIALOG or QUIRADATA call is running.
    bool busy = false;
    // Cancel (or Esc) in the progress window; cleared only when QUIRADIALOG starts.
    bool cancelRequested = false;
    // The caller title of the running QUIRADIALOG call, null outside one.
    const char* callerTitle = nullptr;
    bool ownProgressWindow = true;
    bool operationStarted = false;
    // A copy of the session's progress window that survives the record.
    HWND progressWindow = 0;
    // QUIRAINFO's answer, valid until its next call; DDLLVERSION answers
    // in it too.
    char infoResult[kTextBytes] = {};
};

}  // namespace core
