#include "core/client/signon/logon_dialog.h"

#include "core/client/signon/logon_id.h"
#include "core/client/signon/secret_text.h"
#include "core/client/signon/signon_strings.h"
#include "core/session/error_box.h"
#include "core/text/text_helpers.h"
#include "platform/kernel/ansi/blanks.h"
#include "platform/shell/ctl3d.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

namespace {

constexpr int kLogonDialogOk = 1;
constexpr int kLogonDialogCancel = 2;

// OK: a valid ID goes to the caller's buffer and ends the dialog; anything
// else is refused and the user types again.
void acceptLogonId(HWND dialog)
{
    char id[core::kLogonIdBytes] = {};
    GetDlgItemText(dialog, kLogonIdField, id, sizeof id);
    platform::ansi::trimInPlace(id);
    if (!core::isValidLogonId(id)) {
        core::wipeText(id);
        core::LibraryState& state = core::libraryState();
        core::showError(state.module, state.monitor, state.session, dialog, core::strings::kInvalidLogonIdFormat);
        SetFocus(GetDlgItem(dialog, kLogonIdField));
        return;
    }
    char* caller = reinterpret_cast<char*>(GetWindowLong(dialog, DWL_USER));
    if (caller)
        core::copyText(caller, id, core::kLogonIdBytes);
    core::wipeText(id);
    EndDialog(dialog, kLogonDialogOk);
}

}  // namespace

extern "C" BOOL QUIRALOGIDDLGBOX(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        Ctl3dSubclassDlg(dialog, CTL3D_ALL);
        SetWindowLong(dialog, DWL_USER, lParam);
        SendDlgItemMessage(dialog, kLogonIdField, EM_LIMITTEXT, core::kLogonIdBytes - 1, 0);
        return TRUE;
    case WM_COMMAND:
        if (wParam == IDOK) {
            acceptLogonId(dialog);
            return TRUE;
        }
        if (wParam == IDCANCEL) {
            EndDialog(dialog, kLogonDialogCancel);
            return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}

namespace core {

bool askLogonId(HINSTANCE module, HWND owner, char (&id)[kLogonIdBytes])
{
    id[0] = '\0';
    return DialogBoxParam(module, MAKEINTRESOURCE(kLogonDialog), owner, &QUIRALOGIDDLGBOX,
                          reinterpret_cast<LPARAM>(id)) == kLogonDialogOk;
}

}  // namespace core
