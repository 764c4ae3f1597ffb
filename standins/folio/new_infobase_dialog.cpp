#include "standins/folio/new_infobase_dialog.h"

#include "standins/folio/extension_interface.h"
#include "standins/folio/folio_app.h"

#include "platform/user/controls/control_constants.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

namespace standin::folio {

namespace {

constexpr int kFileNameLimit = 127;

struct DialogState {
    FolioApplication& app;
    NewInfobaseChoice choice;
};

DialogState* stateOf(HWND dialog) { return reinterpret_cast<DialogState*>(GetWindowLong(dialog, DWL_USER)); }

std::string itemText(HWND dialog, int id)
{
    // Room for 127 characters, the terminator and one spare; GetDlgItemText cuts longer text to
    // fit.
    char buffer[kFileNameLimit + 2] = {};
    GetDlgItemText(dialog, id, buffer, sizeof buffer);
    return buffer;
}

void makeInfobase(HWND dialog, DialogState& state)
{
    const std::string title = itemText(dialog, kNewInfobaseTitle);
    if (title.empty()) {
        MessageBox(dialog, kNoTitleText, state.app.profile().frameTitle, MB_OK | MB_ICONEXCLAMATION);
        SetFocus(GetDlgItem(dialog, kNewInfobaseTitle));
        return;
    }
    auto made = state.app.create(title, itemText(dialog, kNewInfobaseFile));
    // create answers with either an error text or the new window. An error keeps the dialog and
    // its contents, so the user can correct the file name and press OK again.
    if (auto* error = std::get_if<std::string>(&made)) {
        MessageBox(dialog, error->c_str(), state.app.profile().frameTitle, MB_OK | MB_ICONEXCLAMATION);
        SetFocus(GetDlgItem(dialog, kNewInfobaseFile));
        return;
    }
    state.choice = {true, title, state.app.find(std::get<HWND>(made))->data.path};
    EndDialog(dialog, IDOK);
}

BOOL newInfobaseProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLong(dialog, DWL_USER, lParam);
        SendDlgItemMessage(dialog, kNewInfobaseTitle, EM_LIMITTEXT, static_cast<WPARAM>(kMaxTitleLength), 0);
        SendDlgItemMessage(dialog, kNewInfobaseFile, EM_LIMITTEXT, kFileNameLimit, 0);
        return TRUE;
    case WM_COMMAND:
        if (wParam == IDOK) {
            if (DialogState* state = stateOf(dialog))
                makeInfobase(dialog, *state);
            return TRUE;
        }
        if (wParam == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}

}  // namespace

NewInfobaseChoice runNewInfobaseDialog(FolioApplication& app)
{
    DialogState state{app, {}};
    DialogBoxParam(app.instance(), MAKEINTRESOURCE(kNewInfobaseDialog), app.frame(), newInfobaseProc,
                   reinterpret_cast<LPARAM>(&state));
    return state.choice;
}

}  // namespace standin::folio
