/*
 * Takes messages from the current task's queue and passes them to their windows, one at a time
 * during a wait or in a loop until WM_QUIT.
 */
#include "platform/user/message_pump.h"

#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/message_api.h"

namespace platform::user {

MessagePump::~MessagePump()
{
    if (quitSeen_)
        PostQuitMessage(quitCode_);
}

bool MessagePump::dispatchOne(HWND dialog)
{
    MSG msg;
    if (!PeekMessage(&msg, 0, 0, 0, PM_REMOVE))
        return false;
    if (msg.message == WM_QUIT) {
        quitSeen_ = true;
        quitCode_ = static_cast<int>(msg.wParam);
        return true;
    }
    if (dialog != 0 && IsDialogMessage(dialog, &msg))
        return true;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
    return true;
}

void MessagePump::dispatchWaiting(HWND dialog)
{
    // quitSeen_ is tested first, so once this pump has taken a WM_QUIT, later calls dispatch
    // nothing.
    while (!quitSeen_ && dispatchOne(dialog)) {}
}

int runMessageLoop(const std::function<bool(MSG&)>& takes)
{
    // GetMessage leaves the WM_QUIT in msg, so its wParam is the exit code after the loop.
    MSG msg{};
    while (GetMessage(&msg, 0, 0, 0)) {
        if (takes && takes(msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}

}  // namespace platform::user
