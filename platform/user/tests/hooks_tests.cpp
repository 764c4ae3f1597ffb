/*
 * Checks the hook chains of the simulated machine: window creation, message filter, keyboard,
 * mouse and journal playback. Hook procedures are plain functions that cannot capture a test's
 * locals, so they write to the machine's event log through note(), together with the name of the
 * task they run in, and the tests read that back with notes(). State that a hook needs between
 * calls lives in a machine service. startProgram supplies windows in tasks of their own, and a
 * ScriptedUser types and clicks at them. Tests remove their hooks and let the extra tasks end
 * before the body returns.
 */
#include "platform/kernel/kernel.h"
#include "platform/user/leftovers.h"
#include "platform/user/scripted_user.h"
#include "platform/user/user_system.h"
#include "platform/user/tests/user_test_support.h"

#include <gtest/gtest.h>

using namespace usertest;
using platform::Machine;
using platform::user::ScriptedUser;

namespace {

// A Machine per test also means an event log per test, so notes() sees only what that test's hooks
// recorded.
class Hooks : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(platform::user::leftovers(m), ""); }
    Machine m;
};

// Hook procedures note their calls in the machine's event log.
void note(const std::string& kind, const std::string& what)
{
    Machine& machine = Machine::current();
    machine.events().record({kind, {{"what", what}, {"task", platform::Task::current()->name()}}});
}

// Joins the events of one kind in the order they were recorded, as "what@task" separated by
// spaces; with no events the result is empty.
std::string notes(Machine& m, const std::string& kind)
{
    std::string out;
    for (auto& e : m.events().ofKind(kind))
        out += (out.empty() ? "" : " ") + e.get("what") + "@" + e.get("task");
    return out;
}

// Notes class and title of a window about to be created. For HCBT_CREATEWND the wParam is the new
// window's handle and lParam points to its creation data, whose title may be null. Returning 0
// lets the creation go ahead.
LRESULT cbtRecorder(int16_t code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND) {
        auto* cbt = reinterpret_cast<CBT_CREATEWND*>(lParam);
        char cls[32] = "";
        GetClassName(wParam, cls, sizeof cls);
        note("cbt", std::string(cls) + ":" + (cbt->lpcs->lpszName ? cbt->lpcs->lpszName : ""));
    }
    return 0;
}

LRESULT swallowKeys(int16_t code, WPARAM wParam, LPARAM lParam)
{
    // A negative code means the hook must pass the call on without acting on it.
    if (code < 0)
        return CallNextHookEx(0, code, wParam, lParam);
    note("swallowed", std::to_string(wParam));
    // A non-zero result discards the keystroke, so the window never gets it.
    return 1;
}

// A program: one focused window that records what it is typed.
struct Program {
    Recorder recorder;
    HWND hwnd = 0;
};

// p is held by reference and has to outlive the task. The window is created visible, which makes
// it the active window that typed keys go to.
void startProgram(Machine& m, const std::string& name, Program& p, const char* title)
{
    m.startTask(name, [&p, title] {
        p.hwnd = makeWindow(p.recorder, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        MSG msg;
        while (IsWindow(p.hwnd) && GetMessage(&msg, 0, 0, 0)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    });
    Yield();
}

}  // namespace

TEST_F(Hooks, ASystemWideCbtHookSeesCreationInAnotherTaskBeforeTheFirstChild)
{
    m.run("main", [&] {
        registerRecorderClasses();
        // Task 0 makes the hook system-wide, while the next one is limited to the current task,
        // main. The windows are all created in "program", so just the first hook may fire.
        HHOOK system = SetWindowsHookEx(WH_CBT, cbtRecorder, 0, 0);
        HHOOK ownTaskOnly = SetWindowsHookEx(
            WH_CBT,
            [](int16_t code, WPARAM, LPARAM) -> LRESULT {
                if (code == HCBT_CREATEWND)
                    note("own", "created");
                return 0;
            },
            0, GetCurrentTask());
        ASSERT_NE(system, 0u);
        ASSERT_NE(ownTaskOnly, 0u);
        Recorder r{"r", {}, {}, {}};
        m.startTask("program", [&] {
            HWND dialog = makeWindow(r, "Download to File", WS_POPUP | WS_CAPTION);
            makeWindow(r, "first control", WS_CHILD, dialog, 2048);
            makeWindow(r, "second control", WS_CHILD, dialog, 2049);
            DestroyWindow(dialog);
        });
        // Both the notes and the recorder's use by the other task are complete when main is alone
        // again.
        while (m.scheduler().tasks().size() > 1)
            Yield();
        EXPECT_EQ(notes(m, "cbt"),
                  "Recorder:Download to File@program Recorder:first control@program Recorder:second control@program");
        EXPECT_EQ(notes(m, "own"), "") << "a hook for one task sees only that task's windows";
        EXPECT_TRUE(UnhookWindowsHookEx(system));
        EXPECT_TRUE(UnhookWindowsHookEx(ownTaskOnly));
    });
}

TEST_F(Hooks, ACbtHookCanRefuseACreation)
{
    m.run("main", [&] {
        registerRecorderClasses();
        // A non-zero answer to HCBT_CREATEWND refuses the window.
        HHOOK h = SetWindowsHookEx(
            WH_CBT, [](int16_t code, WPARAM, LPARAM) -> LRESULT { return code == HCBT_CREATEWND ? 1 : 0; }, 0, 0);
        Recorder r{"r", {WM_NCCREATE}, {}, {}};
        EXPECT_EQ(makeWindow(r, "Refused", WS_POPUP), 0);
        EXPECT_TRUE(r.log.empty()) << "a refused window hears nothing";
        // The handle existed when the hook was asked, so the refusal must also take the window out
        // of the accounting.
        EXPECT_EQ(m.accounting().live(platform::Counted::Window), 0);
        UnhookWindowsHookEx(h);
    });
}

TEST_F(Hooks, ChainsRunNewestFirstAndEndInZero)
{
    m.run("main", [&] {
        // Holds the handles where the captureless hook functions can reach them, through the
        // current machine. The constructor takes a Machine because service() builds it for one.
        struct Chain {
            explicit Chain(Machine&) {}
            HHOOK older = 0, newer = 0;
        };
        auto& chain = m.service<Chain>();
        chain.older = SetWindowsHookEx(
            WH_MSGFILTER,
            [](int16_t code, WPARAM w, LPARAM l) -> LRESULT {
                note("chain", "older");
                return CallNextHookEx(Machine::current().service<Chain>().older, code, w, l) + 10;
            },
            0, GetCurrentTask());
        chain.newer = SetWindowsHookEx(
            WH_MSGFILTER,
            [](int16_t code, WPARAM w, LPARAM l) -> LRESULT {
                auto& c = Machine::current().service<Chain>();
                note("chain", "newer");
                // Unhooking itself does not cut the chain the call is running on.
                UnhookWindowsHookEx(c.newer);
                return CallNextHookEx(c.newer, code, w, l) + 1;
            },
            0, GetCurrentTask());
        MSG msg{};
        // The end of the chain yields 0, older adds 10 and newer adds 1, so the filter ends with
        // 11, which counts as handled.
        EXPECT_TRUE(CallMsgFilter(&msg, MSGF_DIALOGBOX));
        EXPECT_EQ(notes(m, "chain"), "newer@main older@main");
        EXPECT_FALSE(UnhookWindowsHookEx(chain.newer)) << "a removed hook cannot be removed again";
        EXPECT_FALSE(UnhookWindowsHookEx(0x7FFF0000)) << "nor one that never was";
        EXPECT_TRUE(UnhookWindowsHookEx(chain.older));
        EXPECT_FALSE(CallMsgFilter(&msg, MSGF_DIALOGBOX)) << "an empty chain handles nothing";
        EXPECT_EQ(SetWindowsHookEx(WH_HARDWARE, swallowKeys, 0, 0), 0u) << "a type the platform does not run";
        EXPECT_EQ(SetWindowsHookEx(WH_KEYBOARD, nullptr, 0, 0), 0u);
        EXPECT_EQ(SetWindowsHookEx(WH_KEYBOARD, swallowKeys, 0, 0x7777), 0u) << "a task that does not exist";
    });
}

TEST_F(Hooks, AKeyboardHookThatSwallowsKeysStopsTypingWhileABoxElsewhereTakesKeys)
{
    m.run("main", [&] {
        registerRecorderClasses();
        Program app{{"app", {WM_CHAR}, {}, {}}}, box{{"box", {WM_CHAR}, {}, {}}};
        startProgram(m, "app", app, "Application");
        // Hooks just the app's task; the box runs in another one and must still receive its keys.
        HHOOK hook = SetWindowsHookEx(WH_KEYBOARD, swallowKeys, 0, GetWindowTask(app.hwnd));
        ASSERT_NE(hook, 0u);
        // The user is a task as well. It starts the box itself after typing "abc", so the two
        // texts go to different active windows, and waitActive holds back the typing until the
        // intended window is active.
        HTASK user = platform::user::startUser(m, [&](ScriptedUser& user) {
                         user.waitActive(platform::user::WindowQuery::byTitle("Application"));
                         user.type("abc");
                         startProgram(m, "box", box, "Message");
                         user.waitActive(platform::user::WindowQuery::byTitle("Message"));
                         user.type("ok");
                     }).handle();
        // The handle stops being a task when the script has finished.
        while (IsTask(user))
            Yield();
        EXPECT_EQ(joined(app.recorder.log), "") << "typing into the hooked task has no effect";
        // 111 and 107 are the characters "o" and "k".
        EXPECT_EQ(joined(box.recorder.log), "box:WM_CHAR(111)@box box:WM_CHAR(107)@box");
        EXPECT_EQ(m.events().ofKind("swallowed").size(), 6u) << "three keys, each down and up";
        for (auto& e : m.events().ofKind("swallowed"))
            EXPECT_EQ(e.get("task"), "app") << "the hook runs in the task that takes the input";
        UnhookWindowsHookEx(hook);
        PostMessage(app.hwnd, WM_CLOSE, 0, 0);
        PostMessage(box.hwnd, WM_CLOSE, 0, 0);
        while (m.scheduler().tasks().size() > 1)
            Yield();
    });
}

namespace {

// The events a journal playback hook plays, and where it is.
struct JournalScript {
    explicit JournalScript(Machine&) {}
    std::vector<EVENTMSG> events;
    // Index of the event being played. It moves on at HC_SKIP alone, so repeated HC_GETNEXT calls
    // get the same event.
    size_t next = 0;
    // Set back to 0 when playback ends, which is what the tests wait for or check.
    HHOOK hook = 0;
    bool delayedFirst = false;
};

// Plays the script: HC_GETNEXT copies the current event out and returns how many milliseconds to
// wait before it, and HC_SKIP moves to the next. A system modal window ends playback early.
LRESULT playJournal(int16_t code, WPARAM wParam, LPARAM lParam)
{
    auto& s = Machine::current().service<JournalScript>();
    switch (code) {
    case HC_GETNEXT: {
        *reinterpret_cast<EVENTMSG*>(lParam) = s.events[s.next];
        // The first event waits 100 ms; asked again after that, it plays.
        if (s.next == 0 && !s.delayedFirst) {
            // Without this mark each renewed request would ask for another 100 ms and the event
            // would never play.
            s.delayedFirst = true;
            return 100;
        }
        return 0;
    }
    case HC_SKIP:
        note("journal",
             "skip " + std::to_string(s.next) + " at " + std::to_string(Machine::current().clock().elapsed()));
        // Removing the hook with the last event keeps HC_GETNEXT from reading past the end: with
        // four events, the skip at index 3 makes next 4 and ends it.
        if (++s.next == s.events.size()) {
            UnhookWindowsHookEx(s.hook);
            s.hook = 0;
        }
        return 0;
    case HC_SYSMODALON:
        note("journal", "system modal");
        UnhookWindowsHookEx(s.hook);
        s.hook = 0;
        return CallNextHookEx(s.hook, code, wParam, lParam);
    default: return CallNextHookEx(s.hook, code, wParam, lParam);
    }
}

}  // namespace

TEST_F(Hooks, AJournalPlaybackHookSuppliesKeysAndMouseEventsAndIsTheOnlyInput)
{
    m.run("main", [&] {
        registerRecorderClasses();
        Program app{{"app", {WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_LBUTTONDOWN, WM_LBUTTONUP}, {}, {}}};
        startProgram(m, "app", app, "Application");
        POINT p{10, 20};
        // Journal mouse events carry screen coordinates. The window should get its own 10,20 back
        // in the WM_LBUTTONDOWN.
        ClientToScreen(app.hwnd, &p);
        // Packs the scan code into the second byte and the virtual key into the low byte.
        auto key = [](UINT message, BYTE vk) {
            return EVENTMSG{message, static_cast<UINT>((MapVirtualKey(vk, 0) << 8) | vk), 1, 0};
        };
        auto& script = m.service<JournalScript>();
        script.events = {key(WM_KEYDOWN, 'H'), key(WM_KEYUP, 'H'),
                         EVENTMSG{WM_LBUTTONDOWN, static_cast<UINT>(p.x), static_cast<UINT>(p.y), 0},
                         EVENTMSG{WM_LBUTTONUP, static_cast<UINT>(p.x), static_cast<UINT>(p.y), 0}};
        script.hook = SetWindowsHookEx(WH_JOURNALPLAYBACK, playJournal, 0, GetCurrentTask());
        ASSERT_NE(script.hook, 0u);
        // Injected input waits while the journal plays.
        keybd_event('Z', 0, 0, 0);
        keybd_event('Z', 0, KEYEVENTF_WIN16_KEYUP, 0);
        MSG msg;
        // The hook clears its own handle after the last event. PeekMessage yields here, which lets
        // the app's task run and draw the events from the journal.
        while (script.hook)
            if (PeekMessage(&msg, 0, 0, 0, PM_REMOVE))
                DispatchMessage(&msg);
        // Four skips and eight messages are the full count: five messages from the journal and
        // three from the injected Z.
        while (m.events().ofKind("journal").size() < 4 || app.recorder.log.size() < 8)
            Yield();
        // 72 is the key H and 104 the character "h", as no Shift is down. The Z (90, 122) was
        // injected before playback began to run but arrives after all of it.
        EXPECT_EQ(joined(app.recorder.log), "app:WM_KEYDOWN(72)@app app:WM_CHAR(104)@app app:WM_KEYUP(72)@app "
                                            "app:WM_LBUTTONDOWN(10,20)@app app:WM_LBUTTONUP(10,20)@app "
                                            "app:WM_KEYDOWN(90)@app app:WM_CHAR(122)@app app:WM_KEYUP(90)@app");
        EXPECT_EQ(notes(m, "journal"), "skip 0 at 100@app skip 1 at 100@app skip 2 at 100@app skip 3 at 100@app")
            << "the first event waited for its delay; the hook runs where the input goes";
        PostMessage(app.hwnd, WM_CLOSE, 0, 0);
        while (m.scheduler().tasks().size() > 1)
            Yield();
    });
}

TEST_F(Hooks, ASystemModalWindowEndsJournalPlayback)
{
    m.run("main", [&] {
        auto& script = m.service<JournalScript>();
        script.events = {EVENTMSG{WM_KEYDOWN, 'A', 1, 0}};
        script.hook = SetWindowsHookEx(WH_JOURNALPLAYBACK, playJournal, 0, 0);
        // Announces the change directly instead of creating a system modal window; the hook hears
        // it as HC_SYSMODALON in the calling task, hence "@main".
        platform::user::UserSystem::current().systemModalChanged(true);
        EXPECT_EQ(script.hook, 0u);
        EXPECT_EQ(notes(m, "journal"), "system modal@main");
    });
}

TEST_F(Hooks, AMouseHookThatSwallowsClicksKeepsThemFromTheWindow)
{
    m.run("main", [&] {
        registerRecorderClasses();
        Program app{{"app", {WM_LBUTTONDOWN, WM_LBUTTONUP}, {}, {}}};
        startProgram(m, "app", app, "Application");
        HHOOK hook = SetWindowsHookEx(
            WH_MOUSE,
            [](int16_t code, WPARAM w, LPARAM l) -> LRESULT {
                if (code < 0)
                    return CallNextHookEx(0, code, w, l);
                // For a mouse hook wParam is the message and lParam points to the details, among
                // them the hit-test code.
                auto* info = reinterpret_cast<MOUSEHOOKSTRUCT*>(l);
                note("mouse", std::to_string(w) + " hit " + std::to_string(info->wHitTestCode));
                // The cursor set here stays, because the swallowed messages never reach the window
                // that would set its class cursor.
                SetCursor(LoadCursor(0, MAKEINTRESOURCE(IDC_WAIT)));
                return 1;
            },
            0, GetWindowTask(app.hwnd));
        HTASK user = platform::user::startUser(m, [&](ScriptedUser& user) { user.click(app.hwnd, 5, 5); }).handle();
        while (IsTask(user))
            Yield();
        EXPECT_EQ(joined(app.recorder.log), "");
        // 512, 513 and 514 are WM_MOUSEMOVE, WM_LBUTTONDOWN and WM_LBUTTONUP, so a scripted click
        // moves the mouse first; hit 1 is HTCLIENT.
        EXPECT_EQ(notes(m, "mouse"), "512 hit 1@app 513 hit 1@app 514 hit 1@app");
        EXPECT_EQ(platform::user::UserSystem::current().cursorName(GetCursor()), "wait") << "the hourglass";
        UnhookWindowsHookEx(hook);
        // The same kind of click with the hook gone, at another point, shows that the hook alone
        // had kept the messages away.
        user = platform::user::startUser(m, [&](ScriptedUser& u) { u.click(app.hwnd, 6, 6); }).handle();
        while (IsTask(user))
            Yield();
        EXPECT_EQ(joined(app.recorder.log), "app:WM_LBUTTONDOWN(6,6)@app app:WM_LBUTTONUP(6,6)@app");
        EXPECT_EQ(platform::user::UserSystem::current().cursorName(GetCursor()), "arrow")
            << "the window's class cursor is back once its messages arrive";
        PostMessage(app.hwnd, WM_CLOSE, 0, 0);
        while (m.scheduler().tasks().size() > 1)
            Yield();
    });
}
