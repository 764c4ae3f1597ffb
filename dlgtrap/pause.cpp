// DHPAUSE: a wait of quarter seconds that keeps every window working.
#include "dlgtrap/dlgtrap.h"
#include "dlgtrap/dlgtrap_state.h"

#include "platform/kernel/kernel.h"
#include "platform/user/user.h"

using dlgtrap::DlgtrapState;
using dlgtrap::dlgtrapState;

namespace {

constexpr UINT kPauseStepMs = 250;
// Broadcast when the countdown has run out; taking it ends the wait.
constexpr UINT kPauseEndMessage = 888;

// The pause's timer, killed however the wait ends.
class PauseTimer {
public:
    PauseTimer() : id_(SetTimer(0, 0, kPauseStepMs, &DHCOUNTDOWNPROC)) {}
    ~PauseTimer()
    {
        if (id_)
            KillTimer(0, id_);
    }
    PauseTimer(const PauseTimer&) = delete;
    PauseTimer& operator=(const PauseTimer&) = delete;

    bool running() const { return id_ != 0; }
    // The timer's release result.
    int16_t kill()
    {
        const int16_t result = static_cast<int16_t>(KillTimer(0, id_));
        id_ = 0;
        return result;
    }

private:
    UINT id_;
};

// A broadcast reaches top-level windows only: a pausing task without one
// gets the end of its pause in its queue instead.
bool ownsTopLevelWindow(HTASK task)
{
    bool found = false;
    EnumTaskWindows(
        task,
        [](HWND window, LPARAM found) -> BOOL {
            if (!(GetWindowLong(window, GWL_STYLE) & WS_CHILD)) {
                *reinterpret_cast<bool*>(found) = true;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

}  // namespace

extern "C" int16_t DHPAUSE(int16_t count)
{
    DlgtrapState* state = dlgtrapState();
    if (!state)
        return 0;
    // A negative count would take hours to run down.
    state->pauseCount = count < 0 ? 0 : count;
    PauseTimer timer;
    if (!timer.running())
        return 0;
    MSG msg;
    for (;;) {
        if (!GetMessage(&msg, 0, 0, 0)) {
            // The task is ending: its own loop must see the quit too.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
        if (msg.message == kPauseEndMessage)
            break;
    }
    return timer.kill();
}

extern "C" void DHCOUNTDOWNPROC(HWND, UINT, UINT, DWORD)
{
    DlgtrapState* state = dlgtrapState();
    if (!state)
        return;
    if (state->pauseCount > 0) {
        --state->pauseCount;
        return;
    }
    PostMessage(HWND_BROADCAST, kPauseEndMessage, 0, 0);
    if (!ownsTopLevelWindow(GetCurrentTask()))
        PostAppMessage(GetCurrentTask(), kPauseEndMessage, 0, 0);
}
