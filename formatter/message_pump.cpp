#include "formatter/message_pump.h"

#include "platform/user/message_api.h"

namespace formatter {

// A WM_QUIT belongs to the host's own message loop: it is posted again and
// the pump stops, so the host still ends when the call returns.
void pumpMessages()
{
    MSG msg;
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

}  // namespace formatter
