// The session's periodic timer.
#include "core/session/session_clock.h"
#include "core/session/status_display.h"
#include "core/session/tests/quira_vk_test_machine.h"

#include <gtest/gtest.h>

using namespace core;
using namespace core::tests;

namespace {

// Dispatches the task's messages for `ms` of virtual time.
void pumpFor(DWORD ms)
{
    // Unsigned subtraction from a fixed start keeps the elapsed time right even if the tick count
    // wraps round to zero during the wait.
    const DWORD start = GetTickCount();
    // The loop polls instead of blocking, so it relies on the virtual clock moving on while no
    // message is waiting.
    while (GetTickCount() - start < ms) {
        MSG msg;
        if (PeekMessage(&msg, 0, 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
    }
}

}  // namespace

TEST(SessionClock, EverySixthTickNoticesAResearchClientThatIsGone)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        LibraryState& state = lib.state();
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        ASSERT_TRUE(createSessionRecord(state.session, caller));
        const int timersBefore = m.machine.accounting().live(platform::Counted::Timer);
        ASSERT_TRUE(startSessionClock(state.call, state.monitor));
        EXPECT_EQ(m.machine.accounting().live(platform::Counted::Timer), timersBefore + 1);
        const UINT timer = state.monitor.clockTimer;
        EXPECT_TRUE(startSessionClock(state.call, state.monitor)) << "starting twice";
        EXPECT_EQ(state.monitor.clockTimer, timer);

        state.link.clientRunning = true;
        pumpFor(5 * kSessionClockPeriodMs + 500);
        EXPECT_TRUE(state.link.clientRunning) << "five ticks";
        EXPECT_EQ(state.monitor.clockTicks, 5);
        pumpFor(kSessionClockPeriodMs);
        EXPECT_FALSE(state.link.clientRunning) << "the sixth tick looks for the research client";
        EXPECT_EQ(state.monitor.clockTicks, 0);

        // Once an operation has started, the ticks no longer look.
        state.call.operationStarted = true;
        state.link.clientRunning = true;
        pumpFor(7 * kSessionClockPeriodMs);
        EXPECT_TRUE(state.link.clientRunning);

        stopSessionClock(state.monitor);
        EXPECT_EQ(state.monitor.clockTimer, 0);
        EXPECT_EQ(m.machine.accounting().live(platform::Counted::Timer), timersBefore);
        freeSession(state.session);
        DestroyWindow(caller);
    });
}
