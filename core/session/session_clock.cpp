#include "core/session/session_clock.h"

#include "core/session/status_display.h"
#include "platform/kernel/modules.h"
#include "platform/user/user.h"

namespace core {

namespace {

constexpr const char kResearchClientModule[] = "QUIRA";

}  // namespace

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
        if (GetModuleHandle(kResearchClientModule) == 0)
            state.clientRunning = false;
        refreshStatusPanel(state);
    }
}
