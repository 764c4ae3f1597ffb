/*
 * Runs a modal dialog that lists a folder's macros and gives back the name picked or typed. A
 * MacroChoice on the caller's stack carries the folder in and the name out, and the dialog keeps
 * its address in DWL_USER. The edit holds the answer: a list selection is copied into it, and run
 * reads it from there.
 */
#include "standins/wordproc/macro_dialog.h"

#include "standins/common/macro_language.h"

#include "platform/user/controls/control_constants.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

#include <vector>

namespace standin::wordproc {

namespace {

constexpr WORD kMacroDialog = IDD_MACRO;
constexpr int kNameLimit = 64;

struct MacroChoice {
    std::string folder;
    std::optional<std::string> chosen;
};

MacroChoice* choiceOf(HWND dialog) { return reinterpret_cast<MacroChoice*>(GetWindowLong(dialog, DWL_USER)); }

void takeListChoice(HWND dialog)
{
    LRESULT index = SendDlgItemMessage(dialog, kMacroList, LB_GETCURSEL, 0, 0);
    // LB_GETCURSEL answers a negative value when nothing is selected, as with an empty list.
    if (index < 0)
        return;
    char name[kNameLimit + 1] = {};
    SendDlgItemMessage(dialog, kMacroList, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(name));
    SetDlgItemText(dialog, kMacroNameEdit, name);
}

void run(HWND dialog, MacroChoice& choice)
{
    char name[kNameLimit + 1] = {};
    GetDlgItemText(dialog, kMacroNameEdit, name, sizeof name);
    // An empty name keeps the dialog open and sends the person back to the edit.
    if (!name[0]) {
        MessageBeep(0);
        SetFocus(GetDlgItem(dialog, kMacroNameEdit));
        return;
    }
    choice.chosen = name;
    EndDialog(dialog, IDOK);
}

BOOL macroDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        SetWindowLong(dialog, DWL_USER, lParam);
        auto* choice = reinterpret_cast<MacroChoice*>(lParam);
        // 64 typed characters and the terminator just fit the buffer in run.
        SendDlgItemMessage(dialog, kMacroNameEdit, EM_LIMITTEXT, kNameLimit, 0);
        for (const std::string& name : macrosInFolder(choice->folder))
            SendDlgItemMessage(dialog, kMacroList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        // Selecting by message sends no LBN_SELCHANGE, so the edit is filled by hand next.
        SendDlgItemMessage(dialog, kMacroList, LB_SETCURSEL, 0, 0);
        takeListChoice(dialog);
        return TRUE;
    }
    case WM_COMMAND:
        if (wParam == kMacroList) {
            WORD code = HIWORD(lParam);
            if (code == LBN_SELCHANGE)
                takeListChoice(dialog);
            else if (code == LBN_DBLCLK)
                if (MacroChoice* choice = choiceOf(dialog))
                    run(dialog, *choice);
            return TRUE;
        }
        if (wParam == IDOK) {
            if (MacroChoice* choice = choiceOf(dialog))
                run(dialog, *choice);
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

std::optional<std::string> chooseMacro(HINSTANCE instance, HWND owner, const std::string& macroFolder)
{
    MacroChoice choice{macroFolder, {}};
    DialogBoxParam(instance, MAKEINTRESOURCE(kMacroDialog), owner, macroDialogProc, reinterpret_cast<LPARAM>(&choice));
    // Only run fills this in, so it stays empty after Cancel.
    return choice.chosen;
}

}  // namespace standin::wordproc
