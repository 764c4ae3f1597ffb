#include "core/session/session_clock.h"

#include "core/client/client_interface.h"
#include "core/client/client_link.h"
#include "core/session/progress_window.h"
#include "core/session/status_display.h"
#include "platform/kernel/modules.h"
#include "platform/user/user.h"

namespace core {

bool startSessionClock(RunningCall& call, MonitorState& monitor)
{
    if (monitor.clockTimer == 0)
        monitor.clockTimer = SetTimer(0, 0, kSessionClockPeriodMs, &QUIRACLOCKTIMERFUNC);
    monitor.clockTicks = 0;
    // The look at the research client stops for an operation of one
    // session only: the next session's idle dialog follows the client again.
    call.operationStarted = false;
    monitor.blinkPhase = false;
    monitor.animating = monitor.keyboardHook != 0 || monitor.mouseHook != 0 || monitor.escHook != 0;
    return monitor.clockTimer != 0;
}

void stopSessionClock(MonitorState& monitor)
{
    if (monitor.clockTimer != 0)
        KillTimer(0, monitor.clockTimer);
    monitor.clockTimer = 0;
}

}  // namespace core

namespace core {

namespace {

// Marks a tick as running for as long as it is handled.
class TickInProgress {
public:
    explicit TickInProgress(LibraryState& state) : state_(state) { state_.monitor.clockTickRunning = true; }
    ~TickInProgress() { state_.monitor.clockTickRunning = false; }
    TickInProgress(const TickInProgress&) = delete;
    TickInProgress& operator=(const TickInProgress&) = delete;

private:
    LibraryState& state_;
};

// Every sixth tick, until an operation has started: is the research client
// still there, and still signed on?
void countTick(LibraryState& state)
{
    const uint16_t before = state.monitor.clockTicks++;
    if (before != kTicksPerClientLook - 1 || state.call.operationStarted)
        return;
    state.monitor.clockTicks = 0;
    if (GetModuleHandle(client::kModuleName) == 0)
        state.link.clientRunning = false;
    else if (state.session.exists() && state.session.record->conversation != 0 &&
             pollStatus(state, *state.session.record) == client::kStatusOffline)
        state.link.signedOn = false;
    refreshStatusPanel(state.module, state.link, state.session);
}

void showControl(HWND window, int id, bool shown)
{
    if (const HWND control = GetDlgItem(window, id))
        ShowWindow(control, shown ? SW_SHOW : SW_HIDE);
}

// The research dialog has no busy icons: while its task is blocked it shows
// the hourglass, kept up on every tick so that a box the user answered in
// between leaves no arrow behind, and its ABOUT button stays where it is.
// The progress window's two icons stand at the same place, so swapping
// them every tick makes the picture move while work goes on.
void showBusyState(RunningCall& call, MonitorState& monitor, SessionSlot& slot)
{
    const SessionRecord* session = slot.record;
    if (session && session->dialogWindow != 0 && IsWindow(session->dialogWindow)) {
        SetCursor(LoadCursor(0, MAKEINTRESOURCE(IDC_WAIT)));
        return;
    }
    const HWND window = call.progressWindow;
    if (window == 0 || !IsWindow(window))
        return;
    monitor.blinkPhase = !monitor.blinkPhase;
    showControl(window, kBusyIconOn, monitor.blinkPhase);
    showControl(window, kBusyIconOff, !monitor.blinkPhase);
}

}  // namespace

}  // namespace core

extern "C" void QUIRACLOCKTIMERFUNC(HWND, UINT, UINT, DWORD)
{
    using namespace core;
    LibraryState& state = libraryState();
    if (!state.monitor.clockTickRunning) {
        TickInProgress running(state);
        countTick(state);
    }
    if (state.monitor.animating)
        showBusyState(state.call, state.monitor, state.session);
}
