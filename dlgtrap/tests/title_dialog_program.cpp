/*
 * Runs a small windowed program on the platform's machine. Its main function registers the frame
 * class, shows the frame and pumps messages until the frame is destroyed. The title command makes
 * the frame run a modal dialog, whose procedure writes what happened into the current machine's
 * record, where a test can read it. The image joins this code to its resource script, and the
 * manifest puts the image at its path.
 */
#include "dlgtrap/tests/title_dialog_program.h"
#include "dlgtrap/tests/title_dialog_ids.h"

#include "platform/kernel/kernel.h"
#include "platform/kernel/modules.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

// Declared at global scope, so the definitions must also sit outside the namespace and have
// external linkage.
extern const std::string_view kTitleDialogScript;
extern const std::string_view kTitleDialogIdsHeader;

namespace dlgtrap::tests {

namespace {

constexpr int kTitleDialogTemplate = IDD_TITLE;
constexpr int kTitleField = IDC_TITLE;

TitleDialogRecord& record() { return platform::Machine::current().service<TitleDialogRecord>(); }

BOOL titleDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG) {
        // The handle stays in the record after the dialog closes, so it can still be compared
        // later.
        record().dialog = dialog;
        return TRUE;
    }
    if (message == WM_COMMAND && wParam == IDOK) {
        // Holds 127 characters and the terminator; a longer title is cut.
        char title[128] = "";
        GetDlgItemText(dialog, kTitleField, title, sizeof title);
        record().titles.push_back(title);
        EndDialog(dialog, IDOK);
        return TRUE;
    }
    if (message == WM_COMMAND && wParam == IDCANCEL) {
        ++record().cancelled;
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

LRESULT frameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && wParam == kTitleCommand) {
        // DialogBox returns only after EndDialog, so whoever sent the command waits until the
        // record is filled.
        DialogBox(platform::instanceHandleOf(titleProgramImage()), MAKEINTRESOURCE(kTitleDialogTemplate), window,
                  &titleDialogProc);
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

int titleProgramMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = frameProc;
    wc.hInstance = instance;
    wc.lpszClassName = kTitleFrameClass;
    if (!RegisterClass(&wc))
        return 1;
    HWND frame = CreateWindow(kTitleFrameClass, "VIEWS", WS_OVERLAPPEDWINDOW, 0, 0, 500, 300, 0, 0, instance, nullptr);
    if (!frame)
        return 1;
    ShowWindow(frame, show);
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return 0;
}

}  // namespace

const platform::Image& titleProgramImage()
{
    // Built on the first call; later calls get the same object.
    static const platform::Image image = [] {
        platform::Image i = platform::programImage(kTitleProgramModule, kTitleProgramModule);
        i.winMain = titleProgramMain;
        i.resourceScript = kTitleDialogScript;
        i.resourceFile = "title_dialog_program.rc";
        i.resourceHeaders = {{"dlgtrap/tests/title_dialog_ids.h", kTitleDialogIdsHeader}};
        return i;
    }();
    return image;
}

platform::Manifest titleProgramManifest()
{
    platform::Manifest m;
    m.directory("C:\\VIEWS").module(kTitleProgramPath, titleProgramImage());
    return m;
}

}  // namespace dlgtrap::tests
