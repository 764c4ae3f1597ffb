// The activity monitor's own state: the session's periodic timer and its
// ticks, the hooks it installs while a call waits, and the busy icons.
#pragma once

#include "platform/kernel/types.h"

#include <cstdint>

namespace core {

struct MonitorState {
    // The periodic timer of the session, 0 when it does not run.
    UINT clockTimer = 0;
    // The ticks since the monitor last looked at the research client.
    uint16_t clockTicks = 0;
    // The hooks, 0 while not installed: the input hooks that keep the
    // research dialog's task from taking input, and the Esc hook of the
    // progress window's task.
    HHOOK keyboardHook = 0;
    HHOOK mouseHook = 0;
    HHOOK escHook = 0;
    // Set while any of those hooks is installed: the busy icons blink.
    bool animating = false;
    // Which of the two busy icons shows: on 1039, off 1040.
    bool blinkPhase = false;
    // A tick of the periodic timer is being handled; a tick that arrives
    // inside one of its waits must not start another look at the client.
    bool clockTickRunning = false;
};

}  // namespace core
