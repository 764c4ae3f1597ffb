// DefDlgProc, the window procedure of the dialog class: it asks the
// dialog procedure first and does the dialog manager's part for what that
// leaves: the focus on activation, the default button, WM_NEXTDLGCTL, the
// dialog font, and WM_CLOSE as Cancel.
#include "platform/gdi/objects_api.h"
#include "platform/kernel/machine.h"
#include "platform/user/controls/control_support.h"
#include "platform/user/dialogs/dialog_manager.h"
#include "platform/user/input_api.h"
#include "platform/user/message_api.h"
#include "platform/user/user_system.h"
#include "platform/user/window_api.h"

namespace platform::user {

// Runs dialog windows between the application's dialog procedure and DefWindowProc. DefDlgProc
// offers a message to the procedure and, when that returns FALSE, passes it to defaultHandling,
// which works on the DialogInfo record kept for the window. Deactivation, hiding and focusControl
// write savedFocus in that record, and restoreDialogFocus reads it when the dialog gets the focus
// back. EndDialog marks the record and leaves the window alive; WM_NCDESTROY drops the record. The
// function here names the messages answered by the dialog procedure's own return value, such as
// the brush for WM_CTLCOLOR, instead of DWL_MSGRESULT.
bool dialogAnswersDirectly(UINT message)
{
    switch (message) {
    case WM_INITDIALOG:
    case WM_CTLCOLOR:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON: return true;
    default: return false;
    }
}

namespace {

bool usable(HWND hwnd)
{
    DWORD style = styleOf(hwnd);
    return IsWindow(hwnd) && (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

// Moves the default look from one button to another: going from id 1 to id 2 sets button 1 to
// BS_PUSHBUTTON, then button 2 to BS_DEFPUSHBUTTON. The id is recorded even when no control has
// it.
void setDefaultId(HWND dialog, DialogInfo& info, WORD id)
{
    if (info.hasDefaultId && info.defaultId != id)
        if (HWND old = GetDlgItem(dialog, info.defaultId);
            old && (SendMessage(old, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON))
            SendMessage(old, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    info.defaultId = id;
    info.hasDefaultId = true;
    if (HWND now = GetDlgItem(dialog, id); now && (SendMessage(now, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON))
        SendMessage(now, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

void onClose(HWND dialog)
{
    HWND cancel = GetDlgItem(dialog, IDCANCEL);
    if (cancel && !IsWindowEnabled(cancel)) {
        MessageBeep(0);
        return;
    }
    // Posted, not sent, so WM_CLOSE returns before the dialog procedure sees the command. Without
    // a Cancel button the command still goes out, with 0 as the control.
    PostMessage(dialog, WM_COMMAND, IDCANCEL, MAKELPARAM(cancel, BN_CLICKED));
}

LRESULT defaultHandling(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    DialogInfo* info = dialogManager().find(dialog);
    if (!info)
        return DefWindowProc(dialog, message, wParam, lParam);
    switch (message) {
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND f = GetFocus();
            // A focus outside the dialog leaves the earlier savedFocus as it was.
            if (f && IsChild(dialog, f))
                info->savedFocus = f;
        } else if (!(GetWindowLong(dialog, GWL_STYLE) & WS_MINIMIZE)) {
            restoreDialogFocus(*info);
        }
        return 0;
    case WM_SETFOCUS: restoreDialogFocus(*info); return 0;
    case WM_SHOWWINDOW:
        if (!wParam) {
            HWND f = GetFocus();
            if (f && IsChild(dialog, f))
                info->savedFocus = f;
        }
        return DefWindowProc(dialog, message, wParam, lParam);
    case WM_CLOSE: onClose(dialog); return 0;
    // The high word tells "default id 0" from "no default"; on a plain 0 onEnter falls back to
    // IDOK.
    case DM_GETDEFID: return info->hasDefaultId ? MAKELONG(info->defaultId, DC_HASDEFID) : 0;
    case DM_SETDEFID: setDefaultId(dialog, *info, static_cast<WORD>(wParam)); return TRUE;
    case WM_NEXTDLGCTL: {
        // A nonzero low word of lParam makes wParam a window handle; otherwise wParam is a
        // direction, nonzero for the previous tab stop.
        HWND target = LOWORD(lParam) ? static_cast<HWND>(wParam)
                                     : GetNextDlgTabItem(dialog, GetFocus(), wParam != 0 ? TRUE : FALSE);
        if (target)
            focusControl(dialog, target);
        return 0;
    }
    case WM_SETFONT:
        // Setting the same font again must not delete it, so ownership ends only when a different
        // one arrives.
        if (info->ownsFont && info->font != static_cast<HFONT>(wParam)) {
            DeleteObject(info->font);
            info->ownsFont = false;
        }
        info->font = static_cast<HFONT>(wParam);
        return 0;
    case WM_GETFONT: return info->font;
    case WM_NCDESTROY: {
        LRESULT r = DefWindowProc(dialog, message, wParam, lParam);
        // Still set only if the dialog goes without EndDialog, which clears it; the owner would
        // otherwise stay disabled.
        if (info->disabledOwner && IsWindow(info->disabledOwner))
            EnableWindow(info->disabledOwner, TRUE);
        // The controls went before the dialog, so nothing holds its font now.
        if (info->ownsFont)
            DeleteObject(info->font);
        // This frees the record that info points to, so it must come after the last use of info.
        dialogManager().drop(dialog);
        return r;
    }
    default: return DefWindowProc(dialog, message, wParam, lParam);
    }
}

}  // namespace

void focusControl(HWND dialog, HWND control)
{
    if (!IsWindow(control))
        return;
    // Start 0 and end 0xFFFF select the whole text.
    if (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessage(control, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    // Recorded before SetFocus, so a dialog activated during that call already finds the new
    // control.
    if (DialogInfo* info = dialogManager().find(dialog))
        info->savedFocus = control;
    SetFocus(control);
}

void restoreDialogFocus(DialogInfo& info)
{
    HWND f = GetFocus();
    if (f && IsChild(info.hwnd, f))
        return;
    HWND target = info.savedFocus;
    // The saved control may have been destroyed, hidden or disabled since; passing 0 starts the
    // search at the first child.
    if (!target || !IsChild(info.hwnd, target) || !usable(target))
        target = GetNextDlgTabItem(info.hwnd, 0, FALSE);
    if (target && usable(target))
        SetFocus(target);
}

void registerDialogClass(UserSystem& system)
{
    auto cls = std::make_shared<WindowClass>();
    cls->name = kDialogClassName;
    cls->style = CS_SAVEBITS | CS_DBLCLKS;
    cls->proc = DefDlgProc;
    // Reserves the window's extra bytes that hold DWL_DLGPROC and DWL_MSGRESULT.
    cls->wndExtra = DLGWINDOWEXTRA;
    cls->system = true;
    cls->cursor = system.systemCursor(IDC_ARROW);
    system.windows().addClass(std::move(cls));
}

}  // namespace platform::user

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto proc = reinterpret_cast<DLGPROC>(GetWindowLong(dialog, DWL_DLGPROC));
    if (proc) {
        // A procedure that returns TRUE without setting a result then answers 0, not the value
        // left by an earlier message.
        SetWindowLong(dialog, DWL_MSGRESULT, 0);
        BOOL handled = proc(dialog, message, wParam, lParam);
        // The procedure may have destroyed the dialog, and its window data can't be read after
        // that.
        if (!IsWindow(dialog))
            return handled;
        if (handled)
            return platform::user::dialogAnswersDirectly(message) ? static_cast<LRESULT>(handled)
                                                                  : GetWindowLong(dialog, DWL_MSGRESULT);
    }
    if (message == WM_INITDIALOG)
        return proc ? FALSE : TRUE;
    return platform::user::defaultHandling(dialog, message, wParam, lParam);
}

BOOL EndDialog(HWND dialog, int result)
{
    using namespace platform::user;
    DialogInfo* info = dialogManager().find(dialog);
    if (!info)
        return FALSE;
    info->ended = true;
    info->result = result;
    if (info->modal) {
        // The owner comes back before the dialog goes, so it takes the activation.
        if (HWND owner = info->disabledOwner) {
            // Cleared first, so WM_NCDESTROY does not enable the owner a second time.
            info->disabledOwner = 0;
            if (IsWindow(owner))
                EnableWindow(owner, TRUE);
        }
        ShowWindow(dialog, SW_HIDE);
        // Gives a loop that is waiting for a message something to wake on, so it can notice ended.
        PostMessage(dialog, WM_NULL, 0, 0);
    }
    return TRUE;
}
