#include "core/session/progress_window.h"

#include "core/session/centring.h"
#include "core/session/monitor/activity_monitor.h"
#include "platform/shell/ctl3d.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

extern "C" BOOL QUIRASTATUSDLGBOX(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        Ctl3dSubclassDlg(dialog, CTL3D_ALL);
        core::centreWindow(dialog, 0);
        return TRUE;
    case WM_COMMAND:
        if (wParam == IDCANCEL || wParam == kProgressCancelButton) {
            core::libraryState().call.cancelRequested = true;
            return TRUE;
        }
        return FALSE;
    case WM_DESTROY: return TRUE;
    default: return FALSE;
    }
}

namespace core {

bool openProgressWindow(HINSTANCE module, SessionSlot& slot, RunningCall& call, MonitorState& monitor,
                        WORD dialogTemplate)
{
    SessionRecord* session = slot.record;
    if (!session)
        return false;
    if (session->progressWindow != 0)
        return true;
    const HWND window =
        CreateDialogParam(module, MAKEINTRESOURCE(dialogTemplate), session->callerWindow, &QUIRASTATUSDLGBOX, 0);
    if (window == 0)
        return false;
    session->progressWindow = window;
    call.progressWindow = window;
    // Esc cancels for as long as the window stands.
    installEscHook(module, monitor, *session);
    return true;
}

}  // namespace core
