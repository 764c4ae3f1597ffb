/*
 * Runs the about box and keeps the F1 hook of the library's dialogs. The hook's handle in the
 * dialogs state ties the parts together: installHelpHook sets it, HELPHOOKDLG reads it to pass
 * calls on, and removeHelpHook clears it.
 */
#include "core/dialogs/about/about_box.h"

#include "core/session/centring.h"
#include "platform/kernel/modules.h"
#include "platform/kernel/tasks_api.h"
#include "platform/shell/ctl3d.h"
#include "platform/shell/winhelp.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/hook_api.h"
#include "platform/user/user.h"

namespace {

BOOL aboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        Ctl3dSubclassDlg(dialog, CTL3D_ALL);
        core::centreWindow(dialog, 0);
        return TRUE;
    case WM_COMMAND:
        if (wParam == IDOK || wParam == IDCANCEL) {
            EndDialog(dialog, static_cast<int>(wParam));
            return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}

}  // namespace

int16_t DQUIRAABOUT()
{
    core::showAboutBox(core::libraryState().module, GetActiveWindow());
    return 0;
}

LRESULT HELPHOOKDLG(int16_t code, WPARAM wParam, LPARAM lParam)
{
    // The hook contract demands that a negative code is handed to the next hook without being
    // looked at.
    if (code < 0)
        return CallNextHookEx(core::libraryState().dialogs.helpHook, code, wParam, lParam);
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    if (code == MSGF_DIALOGBOX && msg && msg->message == WM_KEYDOWN && msg->wParam == VK_F1) {
        // The key message is addressed to the control with the focus, so its parent is the dialog.
        // Posting lets the filter return before the dialog handles the press.
        PostMessage(GetParent(msg->hwnd), WM_COMMAND, kHelpButton, 0);
        return 1;
    }
    return 0;
}

namespace core {

void showAboutBox(HINSTANCE module, HWND owner)
{
    DialogBoxParam(module, MAKEINTRESOURCE(kAboutDialog), owner, &aboutDialogProc, 0);
}

void installHelpHook(HINSTANCE module, DialogsState& dialogs)
{
    if (dialogs.helpHook != 0)
        return;
    // Found by name the way the hook's callers know it, so the hook is the
    // library's exported procedure and not a copy of it.
    const auto proc = reinterpret_cast<HOOKPROC>(GetProcAddress(module, "HelpHookDlg"));
    // The handle stays 0 here, so a later call may try again.
    if (!proc)
        return;
    dialogs.helpHook = SetWindowsHookEx(WH_MSGFILTER, proc, GetModuleHandle("QUIRA-VK"), GetCurrentTask());
}

void removeHelpHook(DialogsState& dialogs)
{
    if (dialogs.helpHook == 0)
        return;
    UnhookWindowsHookEx(dialogs.helpHook);
    // Zero stands for "no hook": it makes a second removal do nothing and lets installHelpHook
    // work again.
    dialogs.helpHook = 0;
}

void showHelpContext(HWND window, DWORD context)
{
    WinHelp(window, kHelpFile, HELP_CONTEXT, static_cast<LPARAM>(context));
}

}  // namespace core
