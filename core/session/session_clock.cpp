#include "core/session/session_clock.h"

#include "core/client/client_interface.h"
#include "core/client/client_link.h"
#include "core/session/status_display.h"
#include "platform/kernel/modules.h"
#include "platform/user/user.h"

namespace core {

bool startSessionClock(LibraryState& state)
{
    if (state.clockTimer == 0)
        state.clockTimer = SetTimer(0, 0, kSessionClockPeriodMs, &QUIRACLOCKTIMERFUNC);
    state.clockTicks = 0;
    return state.clockTimer != 0;
}

void stopSessionClock(LibraryState& state)
{
    if (state.clockTimer != 0)
        KillTimer(0, state.clockTimer);
    state.clockTimer = 0;
}

}  // namespace core

extern "C" void QUIRACLOCKTIMERFUNC(HWND, UINT, UINT, DWORD)
{
    using namespace core;
    LibraryState& state = libraryState();
    const uint16_t before = state.clockTicks++;
    if (before == kTicksPerClientLook - 1 && !state.operationStarted) {
        state.clockTicks = 0;
        if (GetModuleHandle(client::kModuleName) == 0)
            state.clientRunning = false;
        else if (state.session.exists() && state.session.record->conversation != 0 &&
                 pollStatus(state, *state.session.record) == client::kStatusOffline)
            state.signedOn = false;
        refreshStatusPanel(state);
    }
}
