// The two fillers: the research client's "Download to File" dialog and
// Folio VIEWS' infobase title dialog.
#include "dlgtrap/dlgtrap.h"
#include "dlgtrap/dlgtrap_state.h"

#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

using dlgtrap::DlgtrapState;
using dlgtrap::dlgtrapState;

namespace {

// Folio VIEWS: the frame command that opens the title dialog, and the
// dialog's title field.
constexpr int16_t kFolioTitleCommand = 112;
constexpr int kFolioTitleField = 100;

// The research client's "Download to File" dialog.
constexpr int kAppendBox = 2048;
constexpr int kReplaceBox = 2049;
constexpr int kCurrentScreenBox = 1792;
constexpr int kAllScreensBox = 1793;
constexpr int kFileNameField = 2304;
constexpr WPARAM kDownloadConfirmCommand = 769;
// Quarter seconds between filling the dialog and confirming it.
constexpr int16_t kConfirmPause = 2;

}  // namespace

extern "C" HWND DHSETINFOBASETITLE(HWND window, const char* title)
{
    if (DlgtrapState* state = dlgtrapState())
        state->infobaseTitle = title ? title : "";
    return HOOKNEXTDIALOG(&FOLIOWNDPROC, window, kFolioTitleCommand);
}

extern "C" LRESULT FOLIOWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    DlgtrapState* state = dlgtrapState();
    if (message == WM_NCPAINT && state && state->titleDelivered.insert(window).second) {
        SetDlgItemText(window, kFolioTitleField, state->infobaseTitle.c_str());
        SendMessage(window, WM_COMMAND, IDOK, 0);
        return 1;
    }
    return dlgtrap::callOriginalProcedure(window, message, wParam, lParam);
}

extern "C" HWND DHQUIRADOWNLOADTOFILE(const char* fileName)
{
    if (DlgtrapState* state = dlgtrapState())
        state->downloadFile = fileName ? fileName : "";
    return HOOKNEXTDIALOG(&QUIRAWNDPROC, 0, 0);
}

extern "C" LRESULT QUIRAWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    DlgtrapState* state = dlgtrapState();
    if (message == WM_ACTIVATEAPP && state) {
        SendDlgItemMessage(window, kAppendBox, BM_SETCHECK, 0, 0);
        SendDlgItemMessage(window, kReplaceBox, BM_SETCHECK, 1, 0);
        SendDlgItemMessage(window, kCurrentScreenBox, BM_SETCHECK, 0, 0);
        SendDlgItemMessage(window, kAllScreensBox, BM_SETCHECK, 1, 0);
        // The text is copied: the pause lets other code change the library's.
        const std::string fileName = state->downloadFile;
        SetDlgItemText(window, kFileNameField, fileName.c_str());
        DHPAUSE(kConfirmPause);
        SendMessage(window, WM_COMMAND, kDownloadConfirmCommand, 0);
    }
    return dlgtrap::callOriginalProcedure(window, message, wParam, lParam);
}
