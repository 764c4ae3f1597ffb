/*
 * Opens a modal dialog over an owner window while a scripted user types a name and clicks OK, then
 * checks the result, the text and the owner's enabled state during and after the call.
 */
#include "platform/user/dialogs/tests/dialog_test_support.h"

using namespace dialogtest;
using platform::user::DialogSteps;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;

TEST_F(DialogTest, AModalDialogIsAnsweredWhileTheCallThatOpenedItWaits)
{
    std::string typed;
    bool ownerDisabledDuring = false, ownerEnabledAfter = false;
    int result = 0;
    run([&](HINSTANCE module) {
        HWND owner =
            CreateWindow("#32770", "Owner", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 400, 300, 0, 0, module, nullptr);
        // The handler only observes and returns nullopt. It reads the edit on IDOK because the
        // dialog no longer exists once DialogBoxParam returns.
        logOfThisTask().handler = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> std::optional<BOOL> {
            if (message == WM_COMMAND && wParam == IDOK) {
                char buffer[64] = {};
                GetDlgItemText(dialog, 101, buffer, sizeof buffer);
                typed = buffer;
                ownerDisabledDuring = !IsWindowEnabled(owner);
            }
            return std::nullopt;
        };
        // The script is handed over first, since DialogBoxParam returns only when the dialog has
        // ended.
        user([](ScriptedUser& u, DialogSteps& steps) {
            HWND dialog = u.waitWindow(WindowQuery::parse("[DIALOG:100]"));
            steps.typeInto(dialog, 101, "Ada Lovelace");
            steps.click(dialog, IDOK);
        });
        result = DialogBoxParam(module, MAKEINTRESOURCE(IDD_FORM), owner, recordingDialogProc, 0);
        ownerEnabledAfter = IsWindowEnabled(owner) != 0;
        DestroyWindow(owner);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(typed, "Ada Lovelace");
    EXPECT_TRUE(ownerDisabledDuring) << "the owner is disabled while the dialog runs";
    EXPECT_TRUE(ownerEnabledAfter);
}
