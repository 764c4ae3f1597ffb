/*
 * Checks on a simulated machine which window is active and focused, which messages tell the
 * windows so, and how showing, disabling and finding windows behave. A test body runs as the task
 * "main" inside m.run, makes windows that log watched messages into a Recorder, drives them
 * through the window API and compares the joined log with an exact string. Where activation has to
 * cross tasks, startProgram gives a window its own task and message loop. Windows must be
 * destroyed and extra tasks ended before the body returns, since the recorders are its locals and
 * the teardown expects no leftovers.
 */
#include "platform/kernel/kernel.h"
#include "platform/user/leftovers.h"
#include "platform/user/tests/user_test_support.h"

#include <gtest/gtest.h>

using namespace usertest;
using platform::Machine;

namespace {

// Each test gets its own Machine, so tasks and windows do not carry over from one test to the
// next. The teardown compares a text with "", so a failure prints what was left behind.
class Activation : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(platform::user::leftovers(m), ""); }
    Machine m;
};

// A task that owns one window and runs its message loop until the window goes.
struct ProgramWindow {
    Recorder recorder;
    // Stays 0 until the task has run far enough to create the window.
    HWND hwnd = 0;
};

// The task keeps a reference to p and the bare title pointer, so p must outlive the task and the
// title must still exist when the task first runs; the callers pass literals.
void startProgram(Machine& m, const std::string& name, ProgramWindow& p, const char* title, DWORD style)
{
    m.startTask(name, [&p, title, style] {
        p.hwnd = makeWindow(p.recorder, title, style);
        MSG msg;
        // IsWindow comes first because no message would arrive to wake GetMessage once the window
        // is gone. This way the task ends after a WM_CLOSE without needing a WM_QUIT.
        while (IsWindow(p.hwnd) && GetMessage(&msg, 0, 0, 0)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    });
    // Lets the new task run up to its message loop, so that p.hwnd is set when the caller uses it
    // straight after.
    Yield();
}

}  // namespace

TEST_F(Activation, ActivateAppArrivesWhenActivationCrossesTasks)
{
    m.run("main", [&] {
        registerRecorderClasses();
        std::set<UINT> watch{WM_ACTIVATE, WM_ACTIVATEAPP, WM_NCACTIVATE, WM_SETFOCUS, WM_KILLFOCUS};
        ProgramWindow a{{"a", watch, {}, {}}}, b{{"b", watch, {}, {}}};
        startProgram(m, "A", a, "Program A", WS_OVERLAPPEDWINDOW);
        startProgram(m, "B", b, "Program B", WS_OVERLAPPEDWINDOW);
        SetActiveWindow(a.hwnd);
        EXPECT_EQ(GetActiveWindow(), a.hwnd);
        EXPECT_EQ(GetFocus(), a.hwnd) << "DefWindowProc puts the focus on the activated window";
        // Only a's log needs clearing. b has not been active yet, and the exact match on its log
        // below also shows that creating it sent none of the watched messages.
        a.recorder.log.clear();

        SetActiveWindow(b.hwnd);
        // An entry reads window:message(wParam)@task, so (0) is the losing side and @A shows that
        // the message was handled in A's own task. The loser hears WM_ACTIVATEAPP after
        // WM_ACTIVATE, the winner before WM_NCACTIVATE. The logs are separate, so the order
        // between the two windows is not compared.
        EXPECT_EQ(joined(a.recorder.log),
                  "a:WM_NCACTIVATE(0)@A a:WM_ACTIVATE(0)@A a:WM_ACTIVATEAPP(0)@A a:WM_KILLFOCUS@A");
        EXPECT_EQ(joined(b.recorder.log),
                  "b:WM_ACTIVATEAPP(1)@B b:WM_NCACTIVATE(1)@B b:WM_ACTIVATE(1)@B b:WM_SETFOCUS@B");
        EXPECT_EQ(GetFocus(), b.hwnd);

        // And back: the other way round.
        a.recorder.log.clear();
        b.recorder.log.clear();
        SetActiveWindow(a.hwnd);
        EXPECT_EQ(joined(b.recorder.log),
                  "b:WM_NCACTIVATE(0)@B b:WM_ACTIVATE(0)@B b:WM_ACTIVATEAPP(0)@B b:WM_KILLFOCUS@B");
        EXPECT_EQ(joined(a.recorder.log),
                  "a:WM_ACTIVATEAPP(1)@A a:WM_NCACTIVATE(1)@A a:WM_ACTIVATE(1)@A a:WM_SETFOCUS@A");

        // Posted rather than sent, so that each program's own loop dispatches the close and then
        // sees its window gone.
        PostMessage(a.hwnd, WM_CLOSE, 0, 0);
        PostMessage(b.hwnd, WM_CLOSE, 0, 0);
        // The one task that remains is main. Leaving earlier would destroy a and b while the
        // program tasks still refer to them.
        while (m.scheduler().tasks().size() > 1)
            Yield();
    });
}

TEST_F(Activation, ActivatingAnotherWindowOfTheSameTaskSendsNoActivateApp)
{
    m.run("main", [&] {
        registerRecorderClasses();
        std::set<UINT> watch{WM_ACTIVATEAPP, WM_ACTIVATE};
        Recorder one{"one", watch, {}, {}}, two{"two", watch, {}, {}};
        HWND w1 = makeWindow(one, "One", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        HWND w2 = makeWindow(two, "Two", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        // The window created visible last is the active one, so activating w1 below is a real
        // change.
        EXPECT_EQ(GetActiveWindow(), w2);
        one.log.clear();
        two.log.clear();
        SetActiveWindow(w1);
        // WM_ACTIVATEAPP is watched too, so its absence from both exact strings is what the test
        // is about.
        EXPECT_EQ(joined(one.log), "one:WM_ACTIVATE(1)@main");
        EXPECT_EQ(joined(two.log), "two:WM_ACTIVATE(0)@main");
        DestroyWindow(w1);
        EXPECT_EQ(GetActiveWindow(), w2) << "activation passes on when the active window goes";
        DestroyWindow(w2);
        EXPECT_EQ(GetActiveWindow(), 0);
        EXPECT_EQ(GetFocus(), 0);
    });
}

TEST_F(Activation, NcPaintArrivesOnceAtFirstShow)
{
    m.run("main", [&] {
        registerRecorderClasses();
        Recorder frame{"frame", {WM_NCPAINT, WM_SHOWWINDOW}, {}, {}}, child{"child", {WM_NCPAINT}, {}, {}};
        Recorder other{"other", {}, {}, {}};
        HWND w = makeWindow(frame, "Dialog", WS_POPUP | WS_CAPTION | WS_SYSMENU);
        // The child has WS_VISIBLE but its parent is hidden, so it must not be painted yet. It
        // gets its WM_NCPAINT when the parent is shown, without a ShowWindow of its own.
        makeWindow(child, "", WS_CHILD | WS_VISIBLE, w, 100, 10, 10, 50, 20);
        EXPECT_TRUE(frame.log.empty()) << "nothing is painted while hidden";
        EXPECT_TRUE(child.log.empty());
        ShowWindow(w, SW_SHOW);
        EXPECT_EQ(joined(frame.log), "frame:WM_SHOWWINDOW(1)@main frame:WM_NCPAINT@main");
        EXPECT_EQ(joined(child.log), "child:WM_NCPAINT@main");
        // Losing and regaining the activation, and a second SW_SHOW on a window already visible,
        // must add nothing: the frame stays at its two entries and the child at its one.
        HWND o = makeWindow(other, "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        SetActiveWindow(w);
        ShowWindow(w, SW_SHOW);
        EXPECT_EQ(frame.log.size(), 2u) << joined(frame.log);
        EXPECT_EQ(child.log.size(), 1u);
        DestroyWindow(w);
        DestroyWindow(o);
    });
}

TEST_F(Activation, ShowCommandsSetTheStateAndActivation)
{
    m.run("main", [&] {
        registerRecorderClasses();
        Recorder r1{"one", {WM_SIZE}, {}, {}}, r2{"two", {}, {}, {}};
        HWND w1 = makeWindow(r1, "One", WS_OVERLAPPEDWINDOW, 0, 0, 50, 60, 200, 100);
        HWND w2 = makeWindow(r2, "Two", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        struct Row {
            int command;
            bool visible, iconic, zoomed;
            // The window expected to be active after the command, w1 itself or the bystander w2.
            HWND active;
        };
        // The rows run in order on the same window and each starts from the state the one before
        // left. SW_RESTORE, for example, has a minimised window to restore because
        // SW_SHOWMINNOACTIVE came before it. A minimised window still counts as visible, and
        // SW_MINIMIZE and SW_HIDE pass the activation to w2.
        const Row rows[] = {
            {SW_SHOWNOACTIVATE, true, false, false, w2}, {SW_SHOWMINNOACTIVE, true, true, false, w2},
            {SW_RESTORE, true, false, false, w1},        {SW_SHOWMAXIMIZED, true, false, true, w1},
            {SW_SHOWNORMAL, true, false, false, w1},     {SW_MINIMIZE, true, true, false, w2},
            {SW_SHOWNORMAL, true, false, false, w1},     {SW_HIDE, false, false, false, w2},
            {SW_SHOW, true, false, false, w1},
        };
        for (const Row& row : rows) {
            ShowWindow(w1, row.command);
            SCOPED_TRACE("command " + std::to_string(row.command));
            EXPECT_EQ(IsWindowVisible(w1), row.visible ? TRUE : FALSE);
            EXPECT_EQ(IsIconic(w1), row.iconic ? TRUE : FALSE);
            EXPECT_EQ(IsZoomed(w1), row.zoomed ? TRUE : FALSE);
            EXPECT_EQ(GetActiveWindow(), row.active);
        }
        // w1 was created at 50,60 with a width of 200, so its right edge is 50 + 200 = 250 again
        // after all the minimising, maximising and hiding.
        RECT r{};
        GetWindowRect(w1, &r);
        EXPECT_EQ(r.left, 50);
        EXPECT_EQ(r.top, 60);
        EXPECT_EQ(r.right, 250) << "restored to its place";
        ShowWindow(w1, SW_SHOWMAXIMIZED);
        GetClientRect(w1, &r);
        EXPECT_EQ(r.right, GetSystemMetrics(SM_CXSCREEN)) << "a maximised window's client spans the screen";
        DestroyWindow(w1);
        DestroyWindow(w2);
    });
}

TEST_F(Activation, DisablingAWindowSendsEnableAndTakesTheFocus)
{
    m.run("main", [&] {
        registerRecorderClasses();
        Recorder r{"w", {WM_ENABLE, WM_KILLFOCUS}, {}, {}};
        HWND w = makeWindow(r, "W", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        EXPECT_EQ(GetFocus(), w);
        // EnableWindow returns whether the window was disabled before the call, not whether the
        // call succeeded.
        EXPECT_FALSE(EnableWindow(w, FALSE)) << "it was enabled";
        EXPECT_FALSE(IsWindowEnabled(w));
        EXPECT_EQ(GetFocus(), 0);
        EXPECT_TRUE(EnableWindow(w, TRUE)) << "it was disabled";
        // The focus goes before the window hears that it is disabled, so WM_KILLFOCUS precedes
        // WM_ENABLE(0).
        EXPECT_EQ(joined(r.log), "w:WM_KILLFOCUS@main w:WM_ENABLE(0)@main w:WM_ENABLE(1)@main");
        DestroyWindow(w);
    });
}

TEST_F(Activation, FindAndEnumerateTopLevelWindowsInZOrder)
{
    m.run("main", [&] {
        registerRecorderClasses();
        Recorder r{"w", {}, {}, {}};
        HWND first = makeWindow(r, "QUIRA-MERVA Office", WS_POPUP);
        HWND second = makeWindow(r, "Research", WS_POPUP);
        // Shares its class and title with second, but is a child: the top-level searches and
        // EnumWindows must pass over it.
        HWND child = makeWindow(r, "Research", WS_CHILD, second, 3);
        EXPECT_EQ(FindWindow("Recorder", nullptr), second) << "the topmost first";
        EXPECT_EQ(FindWindow(nullptr, "quira-merva office"), first) << "titles compare without regard to case";
        EXPECT_EQ(FindWindow(nullptr, "QUIRA-MERVA"), 0) << "the whole title";
        EXPECT_EQ(FindWindow("NoSuchClass", nullptr), 0);
        std::vector<HWND> seen;
        EnumWindows(
            [](HWND h, LPARAM l) -> BOOL {
                // The vector's address travels through the LPARAM, and returning TRUE keeps the
                // enumeration going to the next window.
                reinterpret_cast<std::vector<HWND>*>(l)->push_back(h);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&seen));
        // The newest top-level window is on top, hence second before first, and the child is
        // absent.
        EXPECT_EQ(seen, (std::vector<HWND>{second, first}));
        seen.clear();
        EnumChildWindows(
            second,
            [](HWND h, LPARAM l) -> BOOL {
                reinterpret_cast<std::vector<HWND>*>(l)->push_back(h);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&seen));
        EXPECT_EQ(seen, (std::vector<HWND>{child}));
        EXPECT_EQ(GetParent(child), second);
        EXPECT_EQ(GetDlgItem(second, 3), child);
        EXPECT_EQ(GetDlgCtrlID(child), 3);
        EXPECT_EQ(GetWindowTask(child), GetCurrentTask());
        DestroyWindow(first);
        // Takes the child with it, so the child needs no DestroyWindow of its own.
        DestroyWindow(second);
    });
}
