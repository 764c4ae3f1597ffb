// A dialog's life: creation order, the focus rule, ending early, quitting,
// modeless dialogs, the message filter, and bad input.
#include "platform/gdi/objects_api.h"
#include "platform/user/dialogs/tests/dialog_test_support.h"

#include <cstring>

using namespace dialogtest;
using platform::user::DialogSteps;
using platform::user::ScriptedUser;
using platform::user::UserStepError;
using platform::user::WindowQuery;

namespace {

// What the hooks of a test saw, in the task that installed them.
struct HookLog {
    std::vector<std::string> lines;
    // Kept beside the lines because the hook procedures need it for CallNextHookEx and the tests
    // need it to unhook.
    HHOOK hook = 0;
};

// A hook procedure has no parameter for the test's own data, so it finds its log through the
// current task. The tests must therefore use it inside run, in the task that installed the hook.
HookLog& hookLog() { return platform::Task::current()->data<HookLog>(); }

// A CBT hook that notes the class of every window about to be created and changes nothing.
LRESULT recordCreations(int16_t code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND) {
        auto* cbt = reinterpret_cast<CBT_CREATEWND*>(lParam);
        // The class may be given as an atom instead of a string. Building a std::string from such
        // a value would read from a meaningless address, hence the IS_INTRESOURCE test.
        const char* cls = cbt->lpcs->lpszClass;
        hookLog().lines.push_back(IS_INTRESOURCE(cls) ? std::string("atom") : std::string(cls));
    }
    // The next hook's answer must be passed back: a nonzero result for HCBT_CREATEWND would stop
    // the window from being created.
    return CallNextHookEx(hookLog().hook, code, wParam, lParam);
}

// Turns F1 in a dialog into its Help button, as a help hook does.
LRESULT helpKeyFilter(int16_t code, WPARAM wParam, LPARAM lParam)
{
    auto* msg = reinterpret_cast<MSG*>(lParam);
    // The hook rules require a negative code to be handed on untouched, so this comes before msg
    // is read or anything is logged.
    if (code < 0)
        return CallNextHookEx(hookLog().hook, code, wParam, lParam);
    hookLog().lines.push_back("filter(" + std::to_string(code) + ")");
    if (code == MSGF_DIALOGBOX && msg->message == WM_KEYDOWN && msg->wParam == VK_F1) {
        // The key message is addressed to the focused control, whose parent is the dialog. Posting
        // queues the command, so the dialog gets it after this filter has returned.
        PostMessage(GetParent(msg->hwnd), WM_COMMAND, 1002, 0);
        // Nonzero swallows the key, so the dialog manager never handles it. The 0 below lets other
        // messages continue, including the release of F1.
        return 1;
    }
    return 0;
}

}  // namespace

TEST_F(DialogTest, TheHandlerHearsItsCustomControlsWhileTheyAreMadeBeforeInitDialog)
{
    std::string creations, dialogSaw;
    run([&](HINSTANCE module) {
        HINSTANCE chatty = LoadLibrary("CHATTY.DLL");
        // In Win16 LoadLibrary reports failure with a value below 32, not only with 0. The library
        // has to be loaded before the dialog is created, as the template uses its control class.
        ASSERT_GE(chatty, 32);
        hookLog().hook = SetWindowsHookEx(WH_CBT, recordCreations, 0, GetCurrentTask());
        user([](ScriptedUser& u, DialogSteps& steps) {
            HWND d = u.waitActive(WindowQuery::parse("[DIALOG:400]"));
            steps.click(d, IDCANCEL);
        });
        int result = DialogBoxParam(module, MAKEINTRESOURCE(IDD_CHATTY), 0, recordingDialogProc, 0);
        EXPECT_EQ(result, IDCANCEL);
        // The hook is removed before the log is read and before the library goes.
        UnhookWindowsHookEx(hookLog().hook);
        creations = joined(hookLog().lines);
        dialogSaw = joined(logOfThisTask().lines);
        // The library is released last, when the dialog and its custom controls no longer exist
        // and no window needs its code.
        FreeLibrary(chatty);
    });
    // #32770 is the class of the dialog itself. The others are written as they were passed at
    // creation, which is why both Chatty and chatty appear.
    EXPECT_EQ(creations, "#32770 Chatty EDIT chatty BUTTON") << "the dialog, then its controls in template order";
    // Control 503 greets the dialog although an EDIT was made between it and 501, so both
    // greetings precede WM_INITDIALOG.
    EXPECT_EQ(dialogSaw, "hello(501) hello(503) init(501) command(2,0)");
}

TEST_F(DialogTest, InitDialogDecidesWhereTheFocusStarts)
{
    struct Row {
        BOOL answer;
        int focusSetByHandler;  // 0: none
        int expectedFocus;
        bool textSelected;
    } rows[] = {
        {TRUE, 0, 101, true},      // the first tab stop, its text selected
        {FALSE, 103, 103, false},  // where the handler put it
        {TRUE, 103, 101, true},    // TRUE moves it to the first tab stop anyway
    };
    for (const Row& r : rows) {
        // Starts at -1 so that a handler that never ran can't be mistaken for "no window had the
        // focus", which is 0.
        int focus = -1;
        LRESULT selection = 0;
        run([&](HINSTANCE module) {
            logOfThisTask() = DialogLog{};
            logOfThisTask().initAnswer = r.answer;
            logOfThisTask().handler = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> std::optional<BOOL> {
                if (message == WM_INITDIALOG) {
                    // Five characters, so a full selection reads as start 0 and end 5, the
                    // MAKELONG(0, 5) compared below.
                    SetDlgItemText(dialog, 101, "Grace");
                    if (r.focusSetByHandler)
                        SetFocus(GetDlgItem(dialog, r.focusSetByHandler));
                }
                if (message == WM_COMMAND && wParam == IDCANCEL) {
                    HWND f = GetFocus();
                    focus = f ? GetDlgCtrlID(f) : 0;
                    // EM_GETSEL returns the start in the low word and the end in the high word. It
                    // has to be asked before the dialog closes.
                    selection = SendDlgItemMessage(dialog, 101, EM_GETSEL, 0, 0);
                }
                return std::nullopt;
            };
            user([](ScriptedUser& u, DialogSteps&) {
                u.waitActive(WindowQuery::parse("[DIALOG:100]"));
                u.send("{ESC}");
            });
            DialogBoxParam(module, MAKEINTRESOURCE(IDD_FORM), 0, recordingDialogProc, 0);
        });
        EXPECT_EQ(focus, r.expectedFocus) << "answer " << r.answer << " handler focus " << r.focusSetByHandler;
        EXPECT_EQ(selection == MAKELONG(0, 5), r.textSelected) << "answer " << r.answer;
    }
}

TEST_F(DialogTest, EndDialogDuringInitDialogEndsItBeforeItIsShown)
{
    int result = 0;
    bool shown = false, ownerEnabled = false;
    run([&](HINSTANCE module) {
        // The owner is there to be disabled by the modal dialog, so that the test can see it
        // enabled again when the dialog ends this early.
        HWND owner =
            CreateWindow("#32770", "Owner", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 400, 300, 0, 0, module, nullptr);
        logOfThisTask().handler = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> std::optional<BOOL> {
            if (message == WM_INITDIALOG)
                EndDialog(dialog, 42);
            // Either sign counts as being shown: WM_SHOWWINDOW with a nonzero wParam, or a request
            // to paint the frame.
            if ((message == WM_SHOWWINDOW && wParam) || message == WM_NCPAINT)
                shown = true;
            return std::nullopt;
        };
        // No user script is needed. The 42 given to EndDialog during WM_INITDIALOG comes back as
        // the result without any input.
        result = DialogBoxParam(module, MAKEINTRESOURCE(IDD_FORM), owner, recordingDialogProc, 0);
        ownerEnabled = IsWindowEnabled(owner) != 0;
        DestroyWindow(owner);
    });
    EXPECT_EQ(result, 42);
    EXPECT_FALSE(shown);
    EXPECT_TRUE(ownerEnabled);
}

TEST_F(DialogTest, AQuitMessageEndsTheModalLoopAndIsPostedAgain)
{
    // A start value that is neither the expected 0 nor the -1 of a dialog that could not be
    // created.
    int result = -9;
    bool outerLoopSawQuit = false;
    WPARAM code = 0;
    run([&](HINSTANCE module) {
        logOfThisTask().handler = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<BOOL> {
            if (message == WM_INITDIALOG)
                PostQuitMessage(7);
            return std::nullopt;
        };
        result = DialogBoxParam(module, MAKEINTRESOURCE(IDD_FORM), 0, recordingDialogProc, 0);
        MSG msg{};
        // GetMessage returns zero for WM_QUIT alone. The modal loop has already taken the first
        // one out, so this one must have been posted again, with its exit code 7 still in wParam.
        outerLoopSawQuit = !GetMessage(&msg, 0, 0, 0);
        code = msg.wParam;
    });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(outerLoopSawQuit);
    EXPECT_EQ(code, 7u);
}

TEST_F(DialogTest, AModelessDialogTakesItsKeysThroughTheProgramsLoop)
{
    std::string typed;
    run([&](HINSTANCE module) {
        logOfThisTask().handler = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> std::optional<BOOL> {
            // Escape arrives here as IDCANCEL. The text must be read before DestroyWindow, which
            // takes the edit with it.
            if (message == WM_COMMAND && wParam == IDCANCEL) {
                char buffer[32] = {};
                GetDlgItemText(dialog, 801, buffer, sizeof buffer);
                typed = buffer;
                // A modeless dialog is closed with DestroyWindow, not EndDialog. PostQuitMessage
                // then ends the loop below, which would otherwise go on waiting for messages.
                DestroyWindow(dialog);
                PostQuitMessage(0);
                return TRUE;
            }
            return std::nullopt;
        };
        HWND dialog = CreateDialogParam(module, MAKEINTRESOURCE(IDD_MODELESS), 0, recordingDialogProc, 0);
        ASSERT_NE(dialog, 0);
        EXPECT_TRUE(IsWindowVisible(dialog)) << "WS_VISIBLE shows a modeless dialog at once";
        user([](ScriptedUser& u, DialogSteps&) {
            u.waitActive(WindowQuery::parse("[DIALOG:440]"));
            u.send("hi{ESC}");
        });
        MSG msg;
        // IsDialogMessage does its own translating and dispatching, so a message it accepts must
        // not be dispatched again. IsWindow is tested first because the handler destroys the
        // dialog while this loop is still running.
        while (GetMessage(&msg, 0, 0, 0))
            if (!IsWindow(dialog) || !IsDialogMessage(dialog, &msg)) {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
    });
    EXPECT_EQ(typed, "hi");
}

TEST_F(DialogTest, TheMessageFilterSeesEveryMessageBeforeTheDialogManager)
{
    std::string filtered, commands;
    run([&](HINSTANCE module) {
        // The hook must be in place before DialogBoxParam, whose modal loop is what calls it.
        hookLog().hook = SetWindowsHookEx(WH_MSGFILTER, helpKeyFilter, 0, GetCurrentTask());
        user([](ScriptedUser& u, DialogSteps&) {
            u.waitActive(WindowQuery::parse("[DIALOG:100]"));
            u.send("{F1}{ESC}");
        });
        logOfThisTask().codes = {BN_CLICKED};
        DialogBoxParam(module, MAKEINTRESOURCE(IDD_FORM), 0, recordingDialogProc, 0);
        UnhookWindowsHookEx(hookLog().hook);
        filtered = joined(hookLog().lines);
        commands = joined(logOfThisTask().lines);
    });
    // MSGF_DIALOGBOX is 0, so filter(0) shows that the dialog's loop called the hook. The next
    // check makes sure that code 1 never appeared.
    EXPECT_TRUE(contains(filtered, "filter(0)")) << filtered;
    EXPECT_FALSE(contains(filtered, "filter(1)")) << filtered;
    // The command posted for F1 is logged ahead of the Cancel that Escape causes.
    EXPECT_EQ(commands, "init(101) command(1002,0) command(2,0)") << "F1 became the Help command and went no further";
}

TEST_F(DialogTest, TheDefaultButtonCanBeAskedForAndMoved)
{
    LRESULT before = 0, after = 0;
    std::string commands;
    run([&](HINSTANCE module) {
        logOfThisTask().handler = [&](HWND dialog, UINT message, WPARAM, LPARAM) -> std::optional<BOOL> {
            if (message == WM_INITDIALOG) {
                // DM_GETDEFID answers with the button's id in the low word and DC_HASDEFID in the
                // high word.
                before = SendMessage(dialog, DM_GETDEFID, 0, 0);
                SendMessage(dialog, DM_SETDEFID, 103, 0);
                after = SendMessage(dialog, DM_GETDEFID, 0, 0);
            }
            return std::nullopt;
        };
        user([](ScriptedUser& u, DialogSteps&) {
            u.waitActive(WindowQuery::parse("[DIALOG:100]"));
            // The focus is in the edit, so Enter goes to the default button, now 103. That button
            // does not end the dialog, so Escape has to.
            u.send("~{ESC}");
        });
        DialogBoxParam(module, MAKEINTRESOURCE(IDD_FORM), 0, recordingDialogProc, 0);
        commands = joined(logOfThisTask().lines);
    });
    EXPECT_EQ(before, MAKELONG(IDOK, DC_HASDEFID));
    EXPECT_EQ(after, MAKELONG(103, DC_HASDEFID));
    EXPECT_EQ(commands, "init(101) command(103,0) command(2,0)");
}

// The user's steps refuse a control by throwing, so the script catches each refusal and carries
// on. The dialog's own log then shows that no command slipped through.
TEST_F(DialogTest, DisabledAndHiddenControlsRefuseTheUser)
{
    std::vector<std::string> refusals;
    std::string commands;
    run([&](HINSTANCE module) {
        user([&](ScriptedUser& u, DialogSteps& steps) {
            HWND d = u.waitActive(WindowQuery::parse("[DIALOG:430]"));
            // 701 is disabled, 702 is hidden and 799 does not exist.
            for (int id : {701, 702, 799}) {
                try {
                    steps.click(d, id);
                    // Reached only if the click was accepted. The entry keeps the later indexes
                    // aligned and makes the text checks fail with a readable reason.
                    refusals.push_back("clicked " + std::to_string(id));
                } catch (const UserStepError& e) {
                    std::string m = e.what();
                    // Keeps the first line of the message. Without a line break find returns npos,
                    // and substr then gives the whole text.
                    refusals.push_back(m.substr(0, m.find('\n')));
                }
            }
            try {
                steps.typeInto(d, 701, "x");
            } catch (const UserStepError& e) {
                std::string m = e.what();
                refusals.push_back(m.substr(0, m.find('\n')));
            }
            // A control that does accept the click, as a contrast to the refusals. The Cancel
            // after it lets DialogBoxParam return.
            steps.click(d, 703);
            steps.click(d, IDCANCEL);
        });
        DialogBoxParam(module, MAKEINTRESOURCE(IDD_STATES), 0, recordingDialogProc, 0);
        commands = joined(logOfThisTask().lines);
    });
    // Three clicks and one attempt to type. Typing that succeeded would add no entry, so the count
    // would be 3 and the test would stop here.
    ASSERT_EQ(refusals.size(), 4u);
    EXPECT_TRUE(contains(refusals[0], "click control 701 of \"States\" failed") && contains(refusals[0], "is disabled"))
        << refusals[0];
    EXPECT_TRUE(contains(refusals[1], "is hidden")) << refusals[1];
    EXPECT_TRUE(contains(refusals[2], "control 799 of \"States\": there is no such control")) << refusals[2];
    EXPECT_TRUE(contains(refusals[3], "type \"x\" into control 701") && contains(refusals[3], "is disabled"))
        << refusals[3];
    // init(703) also shows that the starting focus was not given to the disabled 701 or the hidden
    // 702.
    EXPECT_EQ(commands, "init(703) command(703,0) command(2,0)") << "nothing reached the refused controls";
}

TEST_F(DialogTest, BadTemplatesGiveAClearErrorAndLeaveNothingBehind)
{
    struct Row {
        int templateId;
        bool loadChatty;
        const char* error;
    } rows[] = {
        {999, false, "module DLGTEST has no dialog template 999"},
        {IDD_UNKNOWN_CLASS, false, "names the window class \"NoSuchClass\", which no module has registered"},
        {IDD_PRIVATE_CLASS, true, "names the window class \"ChattyPrivate\""},  // another module's, not global
    };
    for (const Row& r : rows) {
        int result = 0;
        // Starts nonzero, so the 0 expected below must come from CreateDialogParam.
        HWND modeless = 1;
        std::string error;
        std::vector<platform::LoggedEvent> logged;
        run([&](HINSTANCE module) {
            // The last row loads the library on purpose: its private class is then registered, yet
            // a template of another module still can't use it.
            HINSTANCE chatty = r.loadChatty ? LoadLibrary("CHATTY.DLL") : HINSTANCE{0};
            result = DialogBoxParam(module, MAKEINTRESOURCE(r.templateId), 0, recordingDialogProc, 0);
            // Read before the modeless attempt, which fails too and could replace the text.
            error = platform::user::lastDialogError();
            modeless = CreateDialogParam(module, MAKEINTRESOURCE(r.templateId), 0, recordingDialogProc, 0);
            logged = machine.events().ofKind("error");
            if (chatty)
                FreeLibrary(chatty);
        });
        EXPECT_EQ(result, -1) << r.templateId;
        EXPECT_EQ(modeless, 0) << r.templateId;
        EXPECT_TRUE(contains(error, r.error)) << error;
        if (r.templateId == IDD_UNKNOWN_CLASS) {
            EXPECT_TRUE(contains(error, "dialog 410 (dlgtest.rc): control 602 at line ")) << error;
        }
        // One event for the modal attempt and one for the modeless attempt. The assertion guards
        // the indexing that follows.
        ASSERT_EQ(logged.size(), 2u);
        EXPECT_EQ(logged[0].get("source"), "dialog");
        EXPECT_EQ(logged[0].get("text"), error);
        // Clears this row's two events, since the next row again expects exactly two.
        machine.events().clear();
    }
}

TEST_F(DialogTest, MessagesToAGoneDialogOrControlAreAnsweredWithZero)
{
    run([&](HINSTANCE module) {
        HWND dialog = CreateDialogParam(module, MAKEINTRESOURCE(IDD_MODELESS), 0, recordingDialogProc, 0);
        // The handle is fetched while the edit exists, so that the calls below use one that was
        // once valid.
        HWND edit = GetDlgItem(dialog, 801);
        ASSERT_NE(edit, 0);
        DestroyWindow(dialog);
        // Filled beforehand, so the empty string found later proves that GetDlgItemText wrote a
        // terminator even though the dialog was gone.
        char buffer[8] = "marker";
        EXPECT_EQ(SendMessage(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("x")), 0);
        EXPECT_EQ(SendMessage(edit, EM_LIMITTEXT, 3, 0), 0);
        EXPECT_EQ(SendDlgItemMessage(dialog, 801, WM_GETTEXTLENGTH, 0, 0), 0);
        EXPECT_EQ(GetDlgItemText(dialog, 801, buffer, sizeof buffer), 0);
        EXPECT_STREQ(buffer, "");
        EXPECT_FALSE(EndDialog(dialog, 1));
        // A Tab key press for the destroyed edit, a message the dialog manager would act on if the
        // dialog were still there.
        MSG msg{edit, WM_KEYDOWN, VK_TAB, 0, 0, {}};
        EXPECT_FALSE(IsDialogMessage(dialog, &msg));
        EXPECT_EQ(GetDlgItem(dialog, 801), 0);
        // Starts as TRUE so that the FALSE checked below must have been written by GetDlgItemInt.
        BOOL translated = TRUE;
        EXPECT_EQ(GetDlgItemInt(dialog, 801, &translated, FALSE), 0u);
        EXPECT_FALSE(translated);
    });
}

TEST_F(DialogTest, DialogItemNumbersReadAsWin16ReadsThem)
{
    // A UINT has 16 bits here: 65535 is the largest unsigned value and 65536 fails. Signed numbers
    // run from -32768 to 32767, so "32768" fails as well. A failure gives 0 with translated FALSE,
    // which tells it apart from a real zero.
    struct Row {
        const char* text;
        BOOL isSigned;
        UINT value;
        BOOL translated;
    } rows[] = {
        {"42", FALSE, 42, TRUE},
        {"  7  ", FALSE, 7, TRUE},
        {"-5", TRUE, static_cast<UINT>(-5), TRUE},
        {"-5", FALSE, 0, FALSE},
        {"12x", FALSE, 0, FALSE},
        {"", FALSE, 0, FALSE},
        {"65535", FALSE, 65535, TRUE},
        {"65536", FALSE, 0, FALSE},
        {"32768", TRUE, 0, FALSE},
        {"-32768", TRUE, static_cast<UINT>(-32768), TRUE},
    };
    run([&](HINSTANCE module) {
        HWND dialog = CreateDialogParam(module, MAKEINTRESOURCE(IDD_MODELESS), 0, recordingDialogProc, 0);
        for (const Row& r : rows) {
            SetDlgItemText(dialog, 801, r.text);
            // Neither TRUE nor FALSE, so a call that left the flag alone would fail in every row.
            BOOL translated = 2;
            UINT value = GetDlgItemInt(dialog, 801, &translated, r.isSigned);
            EXPECT_EQ(value, r.value) << "\"" << r.text << "\"";
            EXPECT_EQ(translated, r.translated) << "\"" << r.text << "\"";
        }
        // The same 16 bits are written in two ways: signed they read -12, unsigned 65536 - 12 =
        // 65524.
        SetDlgItemInt(dialog, 801, static_cast<UINT>(-12), TRUE);
        char buffer[16] = {};
        GetDlgItemText(dialog, 801, buffer, sizeof buffer);
        EXPECT_STREQ(buffer, "-12");
        SetDlgItemInt(dialog, 801, static_cast<UINT>(-12), FALSE);
        GetDlgItemText(dialog, 801, buffer, sizeof buffer);
        EXPECT_STREQ(buffer, "65524");
        DestroyWindow(dialog);
    });
}

TEST_F(DialogTest, TheTemplatesFontIsMadeForTheDialogGivenToItsControlsAndMeasuresItsUnits)
{
    // The plain font starts at 1 and the other two at 0, the opposite of what is expected, so a
    // handler that never ran fails the test.
    HFONT dialogFont = 0, editFont = 0, plainFont = 1;
    // MapDialogRect scales x by the average width over 4 and y by the height over 8. A rectangle
    // of 4 by 8 units therefore comes back as exactly one average width and one height.
    RECT unit{0, 0, 4, 8};
    platform::user::CharMetrics measured;
    std::string face;
    run([&](HINSTANCE module) {
        logOfThisTask().handler = [&](HWND dialog, UINT message, WPARAM, LPARAM) -> std::optional<BOOL> {
            if (message == WM_INITDIALOG) {
                dialogFont = static_cast<HFONT>(SendMessage(dialog, WM_GETFONT, 0, 0));
                editFont = static_cast<HFONT>(SendDlgItemMessage(dialog, 101, WM_GETFONT, 0, 0));
                MapDialogRect(dialog, &unit);
                // The font is examined while the dialog that it was made for is still alive.
                measured = platform::user::fontMetricsFor(dialogFont);
                LOGFONT lf{};
                GetObject(dialogFont, sizeof lf, &lf);
                face = lf.lfFaceName;
                // Ending the dialog during WM_INITDIALOG spares the test a user script, and the
                // second dialog does the same.
                EndDialog(dialog, 1);
            }
            return std::nullopt;
        };
        DialogBoxParam(module, MAKEINTRESOURCE(IDD_FORM), 0, recordingDialogProc, 0);
        // Replaces the first handler, whose captured results must stay as they are while the
        // second template is opened.
        logOfThisTask().handler = [&](HWND dialog, UINT message, WPARAM, LPARAM) -> std::optional<BOOL> {
            if (message == WM_INITDIALOG) {
                plainFont = static_cast<HFONT>(SendMessage(dialog, WM_GETFONT, 0, 0));
                EndDialog(dialog, 1);
            }
            return std::nullopt;
        };
        DialogBoxParam(module, MAKEINTRESOURCE(IDD_NOTES), 0, recordingDialogProc, 0);
    });
    EXPECT_NE(dialogFont, 0);
    EXPECT_EQ(editFont, dialogFont) << "each control was told the dialog's font";
    EXPECT_EQ(face, "MS Sans Serif");
    EXPECT_EQ(unit.right, measured.averageWidth) << "four units are the font's average width";
    EXPECT_EQ(unit.bottom, measured.height) << "eight units are its height";
    EXPECT_LT(measured.height, platform::user::kSystemFontMetrics.height)
        << "an 8-point face is smaller than the system font";
    EXPECT_EQ(plainFont, 0) << "without FONT the dialog keeps the system font";
}
