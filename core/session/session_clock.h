// The periodic timer of a session: 2000 ms, without a window, from
// QUIRADIALOG until the session ends. Its procedure, QUIRACLOCKTIMERFUNC,
// runs inside whatever wait of the session's task dispatches messages.
//
// On every sixth tick, until the session's research dialog first starts an operation,
// it looks whether the research client still runs (and, when it runs,
// whether it is still signed on) and refreshes the status panel, so a
// client closed while the dialog stands idle shows "Closed" within 12
// seconds. While the activity monitor's hooks are installed every tick
// keeps the hourglass up over the research dialog, or, when the dialog is
// closed, swaps the two busy icons (1039, 1040) of the progress window.
//
// Trap: the status poll waits for the research client's answer, up to the
// request wait of 60 seconds, and that wait dispatches messages, timer
// ticks included. A tick arriving during the poll only blinks; it neither
// counts nor starts a poll of its own.
#pragma once

#include "core/session/library_state.h"
#include "platform/user/user_types.h"

extern "C" void QUIRACLOCKTIMERFUNC(HWND window, UINT message, UINT timerId, DWORD time);

namespace core {

inline constexpr UINT kSessionClockPeriodMs = 2000;
// The ticks between two looks at the research client.
inline constexpr uint16_t kTicksPerClientLook = 6;

// The research dialog's ABOUT button, which stays visible while the dialog
// is busy.
inline constexpr int kResearchAboutButton = 1057;

// Starts the timer unless it runs and starts the animation and the looks
// at the research client afresh; false
// when the platform gives none.
bool startSessionClock(RunningCall& call, MonitorState& monitor);
void stopSessionClock(MonitorState& monitor);

}  // namespace core
