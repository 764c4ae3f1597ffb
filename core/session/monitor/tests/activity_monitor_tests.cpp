// The activity monitor's hooks: the research dialog's task takes no input
// while they are installed, message boxes meanwhile do, and Esc in the
// progress window cancels.
#include "core/session/end_session.h"
#include "core/session/error_box.h"
#include "core/session/monitor/activity_monitor.h"
#include "core/session/progress_window.h"
#include "core/session/tests/quira_vk_test_machine.h"
#include "platform/user/user_system.h"

#include <gtest/gtest.h>

#include <string>

using namespace core;
using namespace core::tests;
using platform::user::DialogSteps;
using platform::user::ScriptedUser;

namespace {

constexpr int kTypingField = 100;

// A window standing for the research dialog: a top-level window of the
// calling task with one edit field that has the focus.
struct StandInDialog {
    StandInDialog()
    {
        window = makeCallerWindow("QUIRA-MERVA Tessaline");
        // For a child window the menu parameter carries the control's id, by which typeInto()
        // finds the field.
        field = CreateWindow("edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 200, 24, window,
                             static_cast<HMENU>(kTypingField), 0, nullptr);
        SetActiveWindow(window);
        SetFocus(field);
    }
    // Destroying the parent takes the edit field with it.
    ~StandInDialog() { DestroyWindow(window); }

    std::string text() const
    {
        char buffer[64] = "";
        GetWindowText(field, buffer, sizeof buffer);
        return buffer;
    }

    HWND window = 0;
    HWND field = 0;
};

// The users have finished; what their last input left in the queue (the
// characters of a key, a posted command) is handled before the test looks.
void finishInput(QuiraVkMachine& m)
{
    m.finishUsers();
    MSG msg;
    // TranslateMessage posts a key's characters to this same queue, so the loop goes on until
    // those are dispatched too. Without it a text check could run before the typing arrived.
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

std::string cursorShown() { return platform::user::UserSystem::current().cursorName(GetCursor()); }

}  // namespace

TEST(InputHooks, BlockTheDialogsTaskButLetAMessageBoxTakeItsAnswer)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        LibraryState& state = lib.state();
        StandInDialog dialog;
        ASSERT_TRUE(createSessionRecord(state.session, dialog.window));
        SessionRecord& session = *state.session.record;
        const int hooksBefore = m.machine.accounting().live(platform::Counted::Hook);

        installInputHooks(state.module, state.monitor, session);
        EXPECT_FALSE(inputHooksInstalled(state.monitor)) << "without a research dialog there is nothing to block";
        session.dialogWindow = dialog.window;
        state.monitor.clockTicks = 4;
        installInputHooks(state.module, state.monitor, session);
        ASSERT_TRUE(inputHooksInstalled(state.monitor));
        EXPECT_TRUE(state.monitor.animating);
        EXPECT_EQ(state.monitor.clockTicks, 0) << "the tick count starts again";
        EXPECT_EQ(m.machine.accounting().live(platform::Counted::Hook), hooksBefore + 2);
        const HHOOK keyboard = state.monitor.keyboardHook;
        installInputHooks(state.module, state.monitor, session);
        EXPECT_EQ(state.monitor.keyboardHook, keyboard) << "a second install changes nothing";
        EXPECT_EQ(m.machine.accounting().live(platform::Counted::Hook), hooksBefore + 2);

        m.user([&](ScriptedUser& user, DialogSteps& steps) {
            steps.typeInto(dialog.window, kTypingField, "abc");
            user.click(dialog.field, 5, 5);
        });
        finishInput(m);
        EXPECT_EQ(dialog.text(), "") << "typing into the blocked task has no effect";
        EXPECT_EQ(cursorShown(), "wait") << "the mouse shows the hourglass";

        // A box shown meanwhile takes its answer, and the block is back after it.
        platform::user::MessageBoxSeen seen;
        m.user([&](ScriptedUser&, DialogSteps& steps) { seen = steps.answerMessageBox("No"); });
        EXPECT_EQ(showMessage(state.module, state.monitor, state.session, dialog.window, "Sign off now?",
                              "QUIRA-MERVA Tessaline", MB_YESNO),
                  IDNO);
        finishInput(m);
        EXPECT_EQ(seen.text, "Sign off now?");
        EXPECT_TRUE(inputHooksInstalled(state.monitor)) << "installed again after the box";
        m.user([&](ScriptedUser&, DialogSteps& steps) { steps.typeInto(dialog.window, kTypingField, "xyz"); });
        finishInput(m);
        EXPECT_EQ(dialog.text(), "");

        removeInputHooks(state.monitor);
        EXPECT_FALSE(inputHooksInstalled(state.monitor));
        EXPECT_FALSE(state.monitor.animating);
        EXPECT_EQ(m.machine.accounting().live(platform::Counted::Hook), hooksBefore);
        m.user([&](ScriptedUser& user, DialogSteps& steps) {
            // Long enough that the click into the field is not the second
            // half of a double click with the last, swallowed one.
            user.sleep(1000);
            steps.typeInto(dialog.window, kTypingField, "ok");
        });
        finishInput(m);
        EXPECT_EQ(dialog.text(), "ok") << "the task takes input again";

        // A box without hooks installs none.
        m.answerBoxes(1);
        showMessage(state.module, state.monitor, state.session, dialog.window, "Done.", "QUIRA-MERVA Tessaline", MB_OK);
        finishInput(m);
        EXPECT_FALSE(inputHooksInstalled(state.monitor));
        freeSession(state.session);
    });
}

TEST(InputHooks, GoWhenTheSessionEnds)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        LibraryState& state = lib.state();
        StandInDialog dialog;
        const int hooksBefore = m.machine.accounting().live(platform::Counted::Hook);
        ASSERT_TRUE(createSessionRecord(state.session, dialog.window));
        state.session.record->dialogWindow = dialog.window;
        installInputHooks(state.module, state.monitor, *state.session.record);
        ASSERT_TRUE(openProgressWindow(state.module, state.session, state.call, state.monitor));
        EXPECT_NE(state.monitor.escHook, 0u) << "the progress window opens with its Esc hook";
        EXPECT_EQ(m.machine.accounting().live(platform::Counted::Hook), hooksBefore + 3);
        endSession(state);
        EXPECT_FALSE(inputHooksInstalled(state.monitor));
        EXPECT_EQ(state.monitor.escHook, 0u);
        EXPECT_FALSE(state.monitor.animating);
        EXPECT_EQ(m.machine.accounting().live(platform::Counted::Hook), hooksBefore);
    });
}

TEST(EscHook, EscInTheProgressWindowCancelsLikeItsButton)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        LibraryState& state = lib.state();
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        const int hooksBefore = m.machine.accounting().live(platform::Counted::Hook);
        ASSERT_TRUE(createSessionRecord(state.session, caller));
        ASSERT_TRUE(openProgressWindow(state.module, state.session, state.call, state.monitor));
        const HWND progress = state.call.progressWindow;
        ASSERT_NE(state.monitor.escHook, 0u);
        EXPECT_TRUE(state.monitor.animating);
        EXPECT_EQ(m.machine.accounting().live(platform::Counted::Hook), hooksBefore + 1);

        // Other keys reach the caller's windows as before.
        m.user([&](ScriptedUser& user, DialogSteps&) {
            user.waitActive(platform::user::WindowQuery::byTitle("QUIRA-MERVA Tessaline"));
            user.send("a");
        });
        finishInput(m);
        EXPECT_FALSE(state.call.cancelRequested);

        m.user([&](ScriptedUser& user, DialogSteps&) { user.send("{ESC}"); });
        finishInput(m);
        EXPECT_TRUE(state.call.cancelRequested) << "Esc acts as Cancel";
        EXPECT_TRUE(IsWindow(progress)) << "the retrieval closes the window, not the key";

        // Without the hook the window takes Esc as a plain key.
        removeEscHook(state.monitor);
        state.call.cancelRequested = false;
        m.user([&](ScriptedUser& user, DialogSteps&) { user.send("{ESC}"); });
        finishInput(m);
        EXPECT_FALSE(state.call.cancelRequested);

        installEscHook(state.module, state.monitor, *state.session.record);
        ASSERT_NE(state.monitor.escHook, 0u);
        destroyProgressWindow(state.call, state.monitor, state.session);
        EXPECT_EQ(state.monitor.escHook, 0u) << "no Esc hook outlives its window";
        EXPECT_FALSE(state.monitor.animating);
        EXPECT_EQ(m.machine.accounting().live(platform::Counted::Hook), hooksBefore);
        freeSession(state.session);
        DestroyWindow(caller);
    });
}

TEST(EscHook, AnswersEachKeyAsTheProgressWindowNeeds)
{
    struct Row {
        const char* name;
        int16_t code;
        WPARAM key;
        LPARAM flags;
        LRESULT answer;
        bool cancels;
    };
    const LPARAM release = static_cast<LPARAM>(static_cast<int32_t>(0xC0000001u));
    const Row rows[] = {
        {"Esc pressed", HC_ACTION, 27, 1, 1, true},
        {"Esc released", HC_ACTION, 27, release, 1, false},
        {"Esc looked at, left in the queue", HC_NOREMOVE, 27, 1, 1, false},
        {"another key", HC_ACTION, 'A', 1, 0, false},
        {"Enter", HC_ACTION, 13, 1, 0, false},
    };
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        LibraryState& state = lib.state();
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        ASSERT_TRUE(createSessionRecord(state.session, caller));
        ASSERT_TRUE(openProgressWindow(state.module, state.session, state.call, state.monitor));
        for (const auto& row : rows) {
            state.call.cancelRequested = false;
            EXPECT_EQ(QUIRASTATKEYHOOKPROC(row.code, row.key, row.flags), row.answer) << row.name;
            MSG msg;
            while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE))
                DispatchMessage(&msg);
            EXPECT_EQ(state.call.cancelRequested, row.cancels) << row.name;
        }
        endSession(state);
        DestroyWindow(caller);
    });
}

namespace {

// A hook installed before the monitor's, so it stands after them in the
// chain: it counts what the monitor's procedures pass on.
struct OlderHookCalls {
    explicit OlderHookCalls(platform::Machine&) {}
    int calls = 0;
};

LRESULT olderHook(int16_t, WPARAM, LPARAM)
{
    // A hook procedure gets no context of its own, so the counter is kept with the current
    // Machine, where the test finds it too.
    ++platform::Machine::current().service<OlderHookCalls>().calls;
    // Neither 0 nor 1, the monitor's own answers in the rows below, so a 42 coming back proves
    // that the older hook's result was handed through.
    return 42;
}

}  // namespace

TEST(HookProcedures, PassNegativeCodesOnAndAnswerTheRestThemselves)
{
    using HookProc = LRESULT (*)(int16_t, WPARAM, LPARAM);
    MOUSEHOOKSTRUCT click{{5, 5}, 0, HTCLIENT, 0};
    struct Row {
        const char* name;
        HookProc proc;
        int16_t code;
        WPARAM wParam;
        LPARAM lParam;
        LRESULT answer;
        bool passedOn;
    };
    const Row rows[] = {
        {"keyboard, negative code", &QUIRAKEYHOOKPROC, -1, 'A', 1, 42, true},
        {"keyboard, a key", &QUIRAKEYHOOKPROC, HC_ACTION, 'A', 1, 1, false},
        {"keyboard, a key looked at", &QUIRAKEYHOOKPROC, HC_NOREMOVE, 'A', 1, 1, false},
        {"mouse, negative code", &QUIRAMOUSEHOOKPROC, -1, WM_LBUTTONDOWN, reinterpret_cast<LPARAM>(&click), 42, true},
        {"mouse, a click", &QUIRAMOUSEHOOKPROC, HC_ACTION, WM_LBUTTONDOWN, reinterpret_cast<LPARAM>(&click), 1, false},
        {"Esc hook, negative code", &QUIRASTATKEYHOOKPROC, -1, 27, 1, 42, true},
        {"Esc hook, another key", &QUIRASTATKEYHOOKPROC, HC_ACTION, 'A', 1, 0, false},
    };
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        LibraryState& state = lib.state();
        StandInDialog dialog;
        const HHOOK olderKeys = SetWindowsHookEx(WH_KEYBOARD, &olderHook, 0, GetCurrentTask());
        const HHOOK olderMouse = SetWindowsHookEx(WH_MOUSE, &olderHook, 0, GetCurrentTask());
        ASSERT_TRUE(createSessionRecord(state.session, dialog.window));
        state.session.record->dialogWindow = dialog.window;
        installInputHooks(state.module, state.monitor, *state.session.record);
        ASSERT_TRUE(openProgressWindow(state.module, state.session, state.call, state.monitor));
        ASSERT_TRUE(inputHooksInstalled(state.monitor));
        ASSERT_NE(state.monitor.escHook, 0u);
        auto& older = m.machine.service<OlderHookCalls>();
        for (const auto& row : rows) {
            older.calls = 0;
            EXPECT_EQ(row.proc(row.code, row.wParam, row.lParam), row.answer) << row.name;
            EXPECT_EQ(older.calls > 0, row.passedOn) << row.name;
        }
        EXPECT_EQ(cursorShown(), "wait") << "a swallowed click shows the hourglass";
        endSession(state);
        UnhookWindowsHookEx(olderMouse);
        UnhookWindowsHookEx(olderKeys);
    });
}

// Code that imports by number depends on these ordinals, so name and number must lead to the same
// procedure.
TEST(HookProcedures, AreExportedUnderTheirPlannedNumbers)
{
    struct Row {
        const char* name;
        uint16_t ordinal;
    };
    const Row rows[] = {
        {"QUIRAKEYHOOKPROC", 170}, {"QUIRAMOUSEHOOKPROC", 171}, {"QUIRASTATKEYHOOKPROC", 172},
        {"GETMSGWNDPROC", 174},    {"QUIRAMSGEDITPROC", 175},
    };
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        for (const auto& row : rows) {
            const FARPROC byName = GetProcAddress(lib.handle, row.name);
            // Checked first, because two missing exports would both be null and pass the
            // comparison below.
            EXPECT_NE(byName, nullptr) << row.name;
            // MAKEINTRESOURCE puts the number where the name goes, which makes GetProcAddress look
            // it up by ordinal.
            EXPECT_EQ(GetProcAddress(lib.handle, MAKEINTRESOURCE(row.ordinal)), byName) << row.name;
        }
    });
}
