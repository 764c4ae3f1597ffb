// The dialog manager's keys, sent by the scripted user as real input.
#include "platform/user/dialogs/tests/dialog_test_support.h"

using namespace dialogtest;
using platform::user::DialogSteps;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;

namespace {

// What one run of the form leaves behind. The result and the command log are taken after
// DialogBoxParam returns; the other three are read inside the dialog procedure and keep their
// defaults if neither OK nor Cancel arrives.
struct FormOutcome {
    int result = 0;
    std::string commands;
    int focusAtEnd = 0;
    std::string name;
    UINT fish = 0;
};

}  // namespace

class DialogKeys : public DialogTest {
protected:
    // Opens the form, lets the user send `keys` (which end the dialog),
    // and reports what the dialog procedure saw.
    FormOutcome form(const std::string& keys)
    {
        FormOutcome out;
        run([&](HINSTANCE module) {
            logOfThisTask().handler = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> std::optional<BOOL> {
                // The controls are read on the command that ends the dialog, because once
                // DialogBoxParam returns their windows are gone. Returning nullopt afterwards
                // means that watching the message gives no answer of its own.
                if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
                    // GetFocus can return no window, so 0 stands for no focus and GetDlgCtrlID is
                    // not asked about a null handle.
                    HWND f = GetFocus();
                    out.focusAtEnd = f ? GetDlgCtrlID(f) : 0;
                    char buffer[64] = {};
                    GetDlgItemText(dialog, 101, buffer, sizeof buffer);
                    out.name = buffer;
                    out.fish = IsDlgButtonChecked(dialog, 102);
                }
                return std::nullopt;
            };
            // The script has to be set up before DialogBoxParam, which does not return until the
            // dialog has ended. It holds its own copy of the keys.
            user([keys](ScriptedUser& u, DialogSteps&) {
                u.waitActive(WindowQuery::parse("[DIALOG:100]"));
                u.send(keys);
            });
            out.result = DialogBoxParam(module, MAKEINTRESOURCE(IDD_FORM), 0, recordingDialogProc, 0);
            out.commands = joined(logOfThisTask().lines);
        });
        return out;
    }
};

TEST_F(DialogKeys, EnterEscTabAndMnemonicsGoThroughTheDialogManager)
{
    // In the keys, ~ is Enter, + Shift, % Alt and ^ Ctrl. The rows rely on five tab stops: 101,
    // 102, 103, one more, then IDCANCEL. Two Tabs therefore reach 103, five come back to 101, and
    // Shift+Tab from 101 lands on IDCANCEL.
    struct Row {
        const char* keys;
        int result;
        const char* commands;  // after init: the first tab stop, the edit 101, has the focus
        int focusAtEnd;
        const char* name;
        UINT fish;
    } rows[] = {
        {"{ESC}", IDCANCEL, "init(101) command(2,0)", 101, "", 0},
        {"~", IDOK, "init(101) command(1,0)", 101, "", 0},
        {"{TAB}{ESC}", IDCANCEL, "init(101) command(2,0)", 102, "", 0},
        {"+{TAB}{ESC}", IDCANCEL, "init(101) command(2,0)", IDCANCEL, "", 0},        // wraps to the last tab stop
        {"{TAB}{TAB}{TAB}{TAB}{TAB}~", IDOK, "init(101) command(1,0)", 101, "", 0},  // round to the edit again
        {"{TAB}{TAB}~{ESC}", IDCANCEL, "init(101) command(103,0) command(2,0)", 103, "",
         0},  // Enter presses the focused button
        {"%g{ESC}", IDCANCEL, "init(101) command(103,0) command(2,0)", 101, "",
         0},  // a push button's mnemonic presses it
        {"%f{ESC}", IDCANCEL, "init(101) command(102,0) command(2,0)", 102, "",
         1},  // a check box's moves there and toggles
        {"{TAB}%n{ESC}", IDCANCEL, "init(101) command(2,0)", 101, "",
         1 - 1},                                                  // a label's moves to the control after it
        {"fig~", IDOK, "init(101) command(1,0)", 101, "fig", 0},  // the edit wants characters
        {"{TAB}{TAB}f{ESC}", IDCANCEL, "init(101) command(102,0) command(2,0)", 102, "", 1},  // a button does not
        {"Bo{TAB}+{TAB}x~", IDOK, "init(101) command(1,0)", 101, "x", 0},  // Tab into an edit selects its text
    };
    // Every row opens a new form, so text or a check mark from one row can't reach the next. The
    // streamed keys tell which row failed.
    for (const Row& r : rows) {
        FormOutcome o = form(r.keys);
        EXPECT_EQ(o.result, r.result) << r.keys;
        EXPECT_EQ(o.commands, r.commands) << r.keys;
        EXPECT_EQ(o.focusAtEnd, r.focusAtEnd) << r.keys;
        EXPECT_EQ(o.name, r.name) << r.keys;
        EXPECT_EQ(o.fish, r.fish) << r.keys;
    }
}

TEST_F(DialogKeys, AltWithoutAMatchingControlBecomesTheKeyboardMenuCommand)
{
    std::vector<LPARAM> keyMenu;
    run([&](HINSTANCE module) {
        logOfThisTask().handler = [&](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<BOOL> {
            // The system uses the low four bits of a WM_SYSCOMMAND wParam itself, so they are
            // masked off before the comparison.
            if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_KEYMENU) {
                keyMenu.push_back(lParam);
                // TRUE reports the message as handled, which keeps the default processing from
                // entering menu mode. The Escape that follows can then reach the dialog and end
                // it.
                return TRUE;
            }
            return std::nullopt;
        };
        user([](ScriptedUser& u, DialogSteps&) {
            u.waitActive(WindowQuery::parse("[DIALOG:100]"));
            u.send("%z{ESC}");
        });
        DialogBoxParam(module, MAKEINTRESOURCE(IDD_FORM), 0, recordingDialogProc, 0);
    });
    // The size must be asserted first, since the next line indexes the vector. It also catches a
    // command that arrives twice.
    ASSERT_EQ(keyMenu.size(), 1u);
    // For a keyboard menu command lParam carries the character typed with Alt.
    EXPECT_EQ(keyMenu[0], 'z');
}

TEST_F(DialogKeys, AMultiLineEditWithWantReturnKeepsItsEnter)
{
    std::string keeps, passes, ctrlEnter;
    std::string commands;
    run([&](HINSTANCE module) {
        logOfThisTask().handler = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> std::optional<BOOL> {
            // Both edits are read while the dialog still exists. One buffer serves for both, as
            // each text is copied to a string before the next read.
            if (message == WM_COMMAND && wParam == IDOK) {
                char buffer[64] = {};
                GetDlgItemText(dialog, 301, buffer, sizeof buffer);
                keeps = buffer;
                GetDlgItemText(dialog, 302, buffer, sizeof buffer);
                passes = buffer;
            }
            return std::nullopt;
        };
        user([](ScriptedUser& u, DialogSteps&) {
            u.waitActive(WindowQuery::parse("[DIALOG:200]"));
            // The first Enter stays in 301 as a line break and Tab moves on to 302. There
            // Ctrl+Enter breaks the line, while the last plain Enter goes to the default button
            // and ends the dialog.
            u.send("one~two{TAB}a^~b~");
        });
        int result = DialogBoxParam(module, MAKEINTRESOURCE(IDD_NOTES), 0, recordingDialogProc, 0);
        EXPECT_EQ(result, IDOK);
        commands = joined(logOfThisTask().lines);
    });
    EXPECT_EQ(keeps, "one\r\ntwo") << "Enter broke the line of the ES_WANTRETURN edit";
    EXPECT_EQ(passes, "a\r\nb") << "Ctrl+Enter broke the line; Enter pressed the default button";
    // A single command(1,0) shows that neither the Enter in 301 nor the Ctrl+Enter in 302 also
    // pressed OK.
    EXPECT_EQ(commands, "init(301) command(1,0)");
}

TEST_F(DialogKeys, ArrowsMoveWithinARadioGroupAndCheckTheAutomaticButtons)
{
    std::vector<std::string> checks;
    std::string commands;
    run([&](HINSTANCE module) {
        // Writes one digit for each button's check state, then the focused control: "010@312"
        // means that 312 is both checked and focused.
        auto record = [&](HWND dialog) {
            std::string s;
            for (int id : {311, 312, 313})
                s += std::to_string(IsDlgButtonChecked(dialog, id));
            HWND f = GetFocus();
            s += "@" + std::to_string(f ? GetDlgCtrlID(f) : 0);
            checks.push_back(s);
        };
        logOfThisTask().handler = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> std::optional<BOOL> {
            if (message == WM_INITDIALOG)
                CheckRadioButton(dialog, 311, 313, 311);
            // The snapshot is taken as the button's command arrives, so it also proves that the
            // check mark and the focus have moved by then.
            if (message == WM_COMMAND && wParam >= 311 && wParam <= 313)
                record(dialog);
            if (message == WM_COMMAND && wParam == IDCANCEL)
                record(dialog);
            return std::nullopt;
        };
        user([](ScriptedUser& u, DialogSteps&) {
            u.waitActive(WindowQuery::parse("[DIALOG:200]"));
            // From the first edit: Tab, Tab reach the group's checked button.
            u.send("{TAB}{TAB}{RIGHT}{DOWN}{RIGHT}{LEFT}{TAB}{ESC}");
        });
        DialogBoxParam(module, MAKEINTRESOURCE(IDD_NOTES), 0, recordingDialogProc, 0);
        commands = joined(logOfThisTask().lines);
    });
    // From 311, Right goes to 312 and Down to 313. Right then wraps to 311 and Left wraps back to
    // 313. Tab leaves the group for 314 with 313 still checked, which the snapshot on Escape
    // records.
    EXPECT_EQ(checks, (std::vector<std::string>{"010@312", "001@313", "100@311", "001@313", "001@314"}));
    // No command(311,0) comes first: neither CheckRadioButton nor tabbing to the button already
    // checked sends one.
    EXPECT_EQ(commands, "init(301) command(312,0) command(313,0) command(311,0) command(313,0) command(2,0)");
}
