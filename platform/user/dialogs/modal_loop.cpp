/*
 * Runs a modal dialog's messages until it has a result. Each turn looks the dialog up afresh,
 * since any message may have ended or destroyed it, then deals with an empty queue (show first,
 * then tell the owner), and only then blocks in GetMessage.
 */
#include "platform/user/dialogs/modal_loop.h"

#include "platform/kernel/machine.h"
#include "platform/user/dialogs/dialog_manager.h"
#include "platform/user/hook_api.h"
#include "platform/user/message_api.h"
#include "platform/user/user_system.h"
#include "platform/user/window_api.h"

namespace platform::user {

bool ModalLoop::queueEmpty() const
{
    Task* t = Task::current();
    if (!t)
        return true;
    // Incoming work runs first, so messages it posts count before the queue is called empty.
    t->machine().scheduler().runIncoming();
    return !UserSystem::current().hasMessage(*t, 0, 0, 0);
}

void ModalLoop::showOnce()
{
    shown_ = true;
    if (!IsWindowVisible(dialog_))
        ShowWindow(dialog_, SW_SHOWNORMAL);
}

int ModalLoop::run()
{
    for (;;) {
        DialogInfo* info = dialogManager().find(dialog_);
        if (!info)
            return -1;
        if (info->ended)
            return info->result;
        if (queueEmpty()) {
            if (!shown_) {
                showOnce();
                continue;
            }
            // The owner hears once per idle spell that its dialog waits.
            if (!idleTold_ && !(GetWindowLong(dialog_, GWL_STYLE) & DS_NOIDLEMSG)) {
                // Set before sending, so the owner is not told twice; the loop then restarts
                // because its handler may have ended the dialog.
                idleTold_ = true;
                if (HWND owner = GetWindow(dialog_, GW_OWNER))
                    SendMessage(owner, WM_ENTERIDLE, static_cast<WPARAM>(filterCode_), static_cast<LPARAM>(dialog_));
                continue;
            }
        }
        MSG msg{};
        if (!GetMessage(&msg, 0, 0, 0)) {
            quitSeen_ = true;
            PostQuitMessage(static_cast<int>(msg.wParam));
            info = dialogManager().find(dialog_);
            return info && info->ended ? info->result : 0;
        }
        // Any message taken ends the idle spell.
        idleTold_ = false;
        if (msg.hwnd && !IsWindow(msg.hwnd))
            continue;
        if (CallMsgFilter(&msg, static_cast<int16_t>(filterCode_)))
            continue;
        if (!IsWindow(dialog_) || !IsDialogMessage(dialog_, &msg)) {
            // The filter hook or the dialog manager may have destroyed the target meanwhile.
            if (msg.hwnd && !IsWindow(msg.hwnd))
                continue;
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
}

}  // namespace platform::user
