// DHPAUSE: how long it waits in virtual time, that messages keep flowing,
// and that message 888 reaches other programs' windows.
#include "dlgtrap/tests/dlgtrap_test_machine.h"

#include "platform/kernel/kernel.h"
#include "platform/user/leftovers.h"
#include "platform/user/user.h"

#include <gtest/gtest.h>

using namespace dlgtrap::tests;
using platform::Machine;

namespace {

// The pause keeps its own constant local to its source file, so the number is repeated here and
// has to stay equal to it.
constexpr UINT kPauseEnd = 888;
constexpr UINT kPing = WM_USER + 7;

struct Seen {
    explicit Seen(Machine&) {}
    int pauseEnds = 0;  // 888 at the other program's window
    int pings = 0;      // posted to the caller's window during the pause
};

Seen& seen() { return Machine::current().service<Seen>(); }

// The caller's window and the other program's share this procedure and one pair of counters. A
// broadcast that reaches both therefore adds 2 to pauseEnds.
LRESULT watcherProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kPauseEnd)
        ++seen().pauseEnds;
    if (message == kPing)
        ++seen().pings;
    return DefWindowProc(window, message, wParam, lParam);
}

HWND makeWatcher(const char* title)
{
    WNDCLASS wc{};
    if (!GetClassInfo(0, "Watcher", &wc)) {
        wc.lpfnWndProc = &watcherProc;
        wc.lpszClassName = "Watcher";
        RegisterClass(&wc);
    }
    return CreateWindow("Watcher", title, WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, 0, 0, 0, nullptr);
}

class Pause : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(platform::user::leftovers(m.machine), ""); }
    DlgtrapMachine m;
};

TEST_F(Pause, ItWaitsACountOfQuarterSecondsAndOneMore)
{
    struct Row {
        int16_t count;
        bool callerHasWindow;
        DWORD expectedMs;
    };
    // The timer ticks every 250 ms. A count of 4 is lowered to 0 by the ticks at 250, 500, 750 and
    // 1000 ms, and the fifth at 1250 ms ends the wait. A count of -3 is taken as 0 and ends at the
    // first tick. Rows without a window cover the message posted straight to the task.
    const Row rows[] = {
        {0, true, 250}, {4, true, 1250}, {2, true, 750}, {0, false, 250}, {4, false, 1250}, {-3, true, 250},
    };
    m.run([&](const Library& lib) {
        for (const Row& row : rows) {
            HWND window = row.callerHasWindow ? makeWatcher("Caller") : 0;
            const DWORD start = GetTickCount();
            const int16_t result = lib.pause(row.count);
            const DWORD waited = GetTickCount() - start;
            EXPECT_NE(result, 0) << "count " << row.count << ": the timer was released";
            EXPECT_GE(waited, row.expectedMs) << "count " << row.count << ", window " << row.callerHasWindow;
            // The margin of 100 ms is less than one step, so a single tick too many would fail.
            EXPECT_LT(waited, row.expectedMs + 100) << "count " << row.count << ", window " << row.callerHasWindow;
            EXPECT_EQ(m.live("timer"), 0) << "count " << row.count;
            if (window)
                DestroyWindow(window);
        }
    });
}

TEST_F(Pause, MessagesFlowAndTheEndReachesEveryProgramsWindows)
{
    HWND other = 0;
    bool otherDone = false;
    m.run([&](const Library& lib) {
        m.machine.startTask("other program", [&] {
            other = makeWatcher("Other Program");
            MSG msg;
            while (!otherDone && GetMessage(&msg, 0, 0, 0))
                DispatchMessage(&msg);
            DestroyWindow(other);
        });
        Yield();
        HWND caller = makeWatcher("Caller");
        PostMessage(caller, kPing, 0, 0);
        lib.pause(1);
        EXPECT_EQ(seen().pings, 1) << "the caller's own messages were dispatched during the wait";
        // The other program takes its copy when it next runs.
        m.machine.scheduler().wait(
            platform::TaskState::Event, "888 at the other program", [] { return seen().pauseEnds >= 2; },
            m.machine.clock().elapsed() + 1000);
        EXPECT_GE(seen().pauseEnds, 2) << "888 went to the caller's and the other program's window";
        otherDone = true;
        PostMessage(other, WM_NULL, 0, 0);
        DestroyWindow(caller);
        m.machine.scheduler().wait(platform::TaskState::Event, "other ends",
                                   [&] { return m.machine.scheduler().tasks().size() == 1; });
    });
}

}  // namespace
