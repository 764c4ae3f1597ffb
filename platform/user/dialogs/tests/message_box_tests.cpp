// Message boxes: real dialogs answered by the scripted user, logged.
#include "platform/gdi/gdi.h"
#include "platform/user/dialogs/tests/dialog_test_support.h"
#include "platform/user/paint_api.h"

using namespace dialogtest;
using platform::user::DialogSteps;
using platform::user::MessageBoxSeen;
using platform::user::ScriptedUser;
using platform::user::UserStepError;
using platform::user::WindowQuery;

namespace {

struct FilterLog {
    std::vector<int> codes;
    HHOOK hook = 0;
};

// The filter sees many messages while a box is open, so runs of the same code are stored once: 1,
// 1, 1 becomes {1}, but 1, 2, 1 stays as it is. Negative codes must go to the next hook without
// being handled.
LRESULT recordFilterCodes(int16_t code, WPARAM wParam, LPARAM lParam)
{
    auto& log = platform::Task::current()->data<FilterLog>();
    if (code >= 0 && (log.codes.empty() || log.codes.back() != code))
        log.codes.push_back(code);
    // The next hook's answer is returned unchanged, so recording does not swallow messages meant
    // for the box.
    return CallNextHookEx(log.hook, code, wParam, lParam);
}

}  // namespace

TEST_F(DialogTest, AMessageBoxIsAnsweredByButtonAndLogged)
{
    int answer = 0;
    MessageBoxSeen seen;
    std::vector<std::string> buttons;
    bool ownerDisabled = false;
    run([&](HINSTANCE module) {
        // The owner has the same class as the message box, so the user's query below needs the
        // title to tell them apart.
        HWND owner =
            CreateWindow("#32770", "Owner", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 400, 300, 0, 0, module, nullptr);
        user([&](ScriptedUser& u, DialogSteps& steps) {
            HWND box = u.waitWindow(WindowQuery::parse("[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]"));
            // A button the style does not have is noted as "-"; for MB_YESNO that is Cancel.
            for (int id : {IDYES, IDNO, IDCANCEL})
                buttons.push_back(GetDlgItem(box, id) ? steps.text(box, id) : "-");
            // Must be read while the box is still open, before the answer below closes it and the
            // owner is enabled again.
            ownerDisabled = !IsWindowEnabled(owner);
            seen = steps.answerMessageBox("No");
        });
        // MessageBox does not return until it is answered, so the user has to be started before
        // this call.
        answer = MessageBox(owner, "Saved search <x> already exists, replace it?", "QUIRA-MERVA Tessaline",
                            MB_YESNO | MB_ICONQUESTION);
        DestroyWindow(owner);
    });
    EXPECT_EQ(answer, IDNO);
    EXPECT_EQ(seen.caption, "QUIRA-MERVA Tessaline");
    EXPECT_EQ(seen.text, "Saved search <x> already exists, replace it?");
    EXPECT_EQ(buttons, (std::vector<std::string>{"&Yes", "&No", "-"}));
    EXPECT_TRUE(ownerDisabled);
    auto logged = machine.events().ofKind("msgbox");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].get("caption"), "QUIRA-MERVA Tessaline");
    EXPECT_EQ(logged[0].get("text"), "Saved search <x> already exists, replace it?");
    // Numbers are logged in decimal: MB_YESNO is 4 and MB_ICONQUESTION is 32, giving "36", and the
    // answer IDNO is "7".
    EXPECT_EQ(logged[0].get("style"), std::to_string(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(logged[0].get("answer"), std::to_string(IDNO));
}

TEST_F(DialogTest, EscEnterAndTheDefaultButtonAnswerAsTheStyleSays)
{
    // A row gives the style, the keys typed and the id that MessageBox must return. The MB_YESNO
    // row sends Esc first and Alt+N after it, so an Esc that closed the box would show as another
    // answer.
    struct Row {
        UINT style;
        const char* keys;
        int answer;
    } rows[] = {
        {MB_OK, "{ESC}", IDOK},  // a lone OK answers Esc
        {MB_OKCANCEL, "{ESC}", IDCANCEL},
        {MB_YESNO, "{ESC}%n", IDNO},  // no Cancel: Esc does nothing; Alt+N is No
        {MB_YESNOCANCEL | MB_DEFBUTTON2, "~", IDNO},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, "~", IDIGNORE},
        {MB_RETRYCANCEL, "{TAB}~", IDCANCEL},
        {MB_ABORTRETRYIGNORE, "r", IDRETRY},  // buttons do not want characters: the mnemonic alone
    };
    // The rows share one machine, but run() loads and frees the library for each, and
    // finishUsers() leaves no user behind for the next.
    for (const Row& r : rows) {
        int answer = 0;
        run([&](HINSTANCE module) {
            // The owner takes the keys the user releases after the box has gone.
            HWND owner = CreateWindow("#32770", "Owner", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 400, 300, 0, 0,
                                      module, nullptr);
            user([&](ScriptedUser& u, DialogSteps&) {
                u.waitActive(WindowQuery::parse("[CLASS:#32770; TITLE:Box]"));
                u.send(r.keys);
            });
            answer = MessageBox(owner, "Text", "Box", r.style);
            // The user must have finished before the owner is destroyed, or the last key releases
            // would have no window to go to.
            finishUsers();
            DestroyWindow(owner);
        });
        EXPECT_EQ(answer, r.answer) << "style " << r.style << " keys " << r.keys;
    }
}

TEST_F(DialogTest, AMessageBoxRunsTheMessageFilterWithItsOwnCode)
{
    std::vector<int> codes;
    std::string refusal;
    run([&](HINSTANCE) {
        auto& log = platform::Task::current()->data<FilterLog>();
        // The hook is set for this task alone. Its handle goes into the log because
        // recordFilterCodes needs it to call the next hook.
        log.hook = SetWindowsHookEx(WH_MSGFILTER, recordFilterCodes, 0, GetCurrentTask());
        user([&](ScriptedUser&, DialogSteps& steps) {
            // Asking for a button that is not there throws and leaves the box open. The second
            // answer, by id, is then needed to let MessageBox return.
            try {
                steps.answerMessageBox("Retry");
            } catch (const UserStepError& e) {
                refusal = e.what();
            }
            steps.answerMessageBox(IDOK);
        });
        MessageBox(0, "Unable to connect.", nullptr, MB_OK | MB_ICONHAND);
        // The hook is removed as soon as the box has closed, so codes from later message loops
        // cannot enter the log.
        UnhookWindowsHookEx(log.hook);
        codes = log.codes;
    });
    // One entry means that no other code came before, between or after, so a message box is not
    // reported as an ordinary dialog.
    EXPECT_EQ(codes, (std::vector<int>{MSGF_MESSAGEBOX}));
    EXPECT_TRUE(contains(refusal, "the message box has no Retry button (it has OK)")) << refusal;
    auto logged = machine.events().ofKind("msgbox");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].get("caption"), "Error") << "a box without a caption is captioned Error";
}

TEST_F(DialogTest, ATaskModalBoxWithoutAnOwnerDisablesTheTasksWindows)
{
    // Both start false, so the checks fail if the user or the code after the box did not run.
    bool disabledDuring = false, enabledAfter = false;
    run([&](HINSTANCE module) {
        HWND other =
            CreateWindow("#32770", "Other", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 200, 100, 0, 0, module, nullptr);
        user([&](ScriptedUser& u, DialogSteps& steps) {
            u.waitWindow(WindowQuery::parse("[CLASS:#32770; TITLE:Task]"));
            disabledDuring = !IsWindowEnabled(other);
            steps.answerMessageBox("OK");
        });
        // Without an owner there is no window to disable by that route; MB_TASKMODAL makes the box
        // disable the task's top-level windows, such as other, until it closes.
        MessageBox(0, "Busy", "Task", MB_OK | MB_TASKMODAL);
        enabledAfter = IsWindowEnabled(other) != 0;
        DestroyWindow(other);
    });
    EXPECT_TRUE(disabledDuring);
    EXPECT_TRUE(enabledAfter);
}

TEST_F(DialogTest, AMessageBoxTextFitsItsStaticAsTheFontDrawsIt)
{
    // The texts cover forced line breaks, a short single line, very wide letters, and an empty
    // line followed by one that must wrap.
    const std::string texts[] = {
        "QRT482K is not a valid user id.\r\nEnter the correct one in the QUIRA-MERVA Setup Dialog and restart.",
        "Out of memory.",
        std::string("WWWWWWWWWW MMMMMMMMMM WWWWWWWWWW MMMMMMMMMM WWWWWWWWWW MMMMMMMMMM WWWWWWWWWW MMMMMMMMMM end."),
        "one\r\ntwo\r\nthree\r\n\r\nfive, after an empty line, and a line long enough to wrap once it reaches the "
        "edge of the widest box there is, which it does here.",
    };
    for (const std::string& text : texts) {
        RECT staticRect{}, needed{};
        run([&](HINSTANCE) {
            user([&](ScriptedUser& u, DialogSteps& steps) {
                HWND box = u.waitWindow(WindowQuery::parse("[CLASS:#32770; TITLE:Fit]"));
                // The text's static has the id -1, which is 0xFFFF in 16 bits.
                HWND label = GetDlgItem(box, 0xFFFF);
                GetClientRect(label, &staticRect);
                // What the static's own painting needs at its width, in its font.
                HDC dc = GetDC(label);
                HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
                // The rectangle starts with the static's width and no height. DT_CALCRECT draws
                // nothing but sets bottom to the height needed, and it widens right if a single
                // word does not fit.
                needed = RECT{0, 0, staticRect.right, 0};
                DrawText(dc, text.c_str(), -1, &needed,
                         DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
                // The old font goes back before the device context is released; the stock font
                // needs no deleting. TearDown() counts device contexts that were not released.
                SelectObject(dc, old);
                ReleaseDC(label, dc);
                steps.answerMessageBox("OK");
            });
            MessageBox(0, text.c_str(), "Fit", MB_OK | MB_ICONEXCLAMATION);
        });
        EXPECT_LE(needed.bottom, staticRect.bottom) << "the last line is cut: " << text;
        EXPECT_LE(needed.right, staticRect.right) << text;
    }
}
