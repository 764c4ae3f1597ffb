/*
 * Runs a modal dialog that lists seven connectors and shows the definition of the selected one. A
 * ConnectorsDialog object lives on chooseConnector's stack for one run; its address travels
 * through DialogBoxParam into the window's user data, where the static procedure finds it again.
 * The list position links everything: added to either first string id, it gives the connector's
 * text or its definition. OK and a double click store the text in the object before the dialog
 * ends, and chooseConnector copies it out afterwards.
 */
#include "core/dialogs/connectors/connectors_dialog.h"

#include "core/dialogs/about/about_box.h"
#include "core/dialogs/connectors/small_font.h"
#include "core/session/centring.h"
#include "core/text/text_helpers.h"
#include "platform/kernel/resources_api.h"
#include "platform/resources/command_ids.h"
#include "platform/shell/ctl3d.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

namespace core {

namespace {

// Both runs of strings are consecutive and in the same order: list position 3 loads
// kFirstConnectorString + 3 as its text and kFirstDefinitionString + 3 as its definition.
constexpr UINT kFirstConnectorString = IDS_FIRST_CONNECTOR;
constexpr UINT kFirstDefinitionString = IDS_FIRST_DEFINITION;
// The longest definition with room to spare.
constexpr int kDefinitionBytes = 256;

// The dialog's data: the library for its strings, the definition's font
// (alive as long as the dialog's window), and the connector chosen with OK.
class ConnectorsDialog {
public:
    explicit ConnectorsDialog(HINSTANCE module) : module_(module) {}

    int run(HWND owner)
    {
        return DialogBoxParam(module_, MAKEINTRESOURCE(kConnectorsDialog), owner, &procedure,
                              reinterpret_cast<LPARAM>(this));
    }

    const char* connector() const { return connector_; }

private:
    static BOOL procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_INITDIALOG) {
            // Messages such as WM_SETFONT arrive before WM_INITDIALOG; until this store the user
            // data is 0, and the null test below turns them away.
            SetWindowLong(dialog, DWL_USER, lParam);
            reinterpret_cast<ConnectorsDialog*>(lParam)->initialise(dialog);
            return TRUE;
        }
        auto* self = reinterpret_cast<ConnectorsDialog*>(GetWindowLong(dialog, DWL_USER));
        if (!self || message != WM_COMMAND)
            return FALSE;
        // In 16-bit Windows the notification code is the high word of lParam, and wParam is the
        // control's id alone.
        return self->command(dialog, wParam, HIWORD(lParam));
    }

    void initialise(HWND dialog)
    {
        Ctl3dSubclassDlg(dialog, CTL3D_ALL);
        centreWindow(dialog, GetParent(dialog));
        for (int i = 0; i < kConnectorCount; ++i) {
            char text[kTextBytes];
            LoadString(module_, kFirstConnectorString + i, text, sizeof text);
            SendDlgItemMessage(dialog, kConnectorList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        }
        SendDlgItemMessage(dialog, kConnectorDefinition, WM_SETFONT, static_cast<WPARAM>(font_.get()), 0);
        // LB_SETCURSEL sends no LBN_SELCHANGE, so the first definition has to be filled in by a
        // direct call.
        SendDlgItemMessage(dialog, kConnectorList, LB_SETCURSEL, 0, 0);
        showDefinition(dialog);
    }

    BOOL command(HWND dialog, WPARAM id, WORD code)
    {
        if (id == kConnectorList) {
            if (code == LBN_SELCHANGE)
                showDefinition(dialog);
            else if (code == LBN_DBLCLK)
                choose(dialog);
            return TRUE;
        }
        switch (id) {
        case IDOK: choose(dialog); return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        case kHelpButton: showHelpContext(dialog, help::kAddConnector); return TRUE;
        default: return FALSE;
        }
    }

    static int selectedIndex(HWND dialog)
    {
        const auto index = static_cast<int>(SendDlgItemMessage(dialog, kConnectorList, LB_GETCURSEL, 0, 0));
        // LB_ERR, the answer when nothing is selected, is negative and becomes -1 here.
        return index >= 0 && index < kConnectorCount ? index : -1;
    }

    void showDefinition(HWND dialog)
    {
        // Starts empty, so that without a selection the previous definition is cleared.
        char definition[kDefinitionBytes] = {};
        const int index = selectedIndex(dialog);
        if (index >= 0)
            LoadString(module_, kFirstDefinitionString + index, definition, sizeof definition);
        SetDlgItemText(dialog, kConnectorDefinition, definition);
    }

    void choose(HWND dialog)
    {
        const int index = selectedIndex(dialog);
        // With nothing selected, OK leaves the dialog open.
        if (index < 0)
            return;
        LoadString(module_, kFirstConnectorString + index, connector_, sizeof connector_);
        EndDialog(dialog, IDOK);
    }

    HINSTANCE module_;
    SmallFont font_;
    char connector_[kTextBytes] = {};
};

}  // namespace

int chooseConnector(HINSTANCE module, HWND owner, char* connector, int size)
{
    ConnectorsDialog dialog(module);
    // A dialog that cannot be made gives -1 and counts as Cancel; the caller's buffer is not
    // touched then.
    if (dialog.run(owner) != IDOK)
        return IDCANCEL;
    copyText(connector, dialog.connector(), size);
    return IDOK;
}

}  // namespace core
