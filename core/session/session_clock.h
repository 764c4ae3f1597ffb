// The periodic timer of a session: 2000 ms, without a window, from
// QUIRADIALOG until the session ends. Its procedure, QUIRACLOCKTIMERFUNC,
// runs inside whatever wait of the session's task dispatches messages.
//
// On every sixth tick, until the research dialog first starts an operation,
// it looks whether the research client still runs and refreshes the status
// panel, so a client closed while the dialog stands idle shows "Closed"
// within 12 seconds.
//
// Not written yet: the status poll of a running research client on those
// ticks (it comes with the research client link's requests), and the blink
// of the busy icons while the activity monitor's hooks are installed (it
// comes with the hooks).
#pragma once

#include "core/session/library_state.h"
#include "platform/user/user_types.h"

extern "C" void QUIRACLOCKTIMERFUNC(HWND window, UINT message, UINT timerId, DWORD time);

namespace core {

inline constexpr UINT kSessionClockPeriodMs = 2000;
// The ticks between two looks at the research client.
inline constexpr uint16_t kTicksPerClientLook = 6;

// Starts the timer unless it runs; false when the platform gives none.
bool startSessionClock(LibraryState& state);
void stopSessionClock(LibraryState& state);

}  // namespace core
