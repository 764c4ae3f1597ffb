// Everything the activity monitor makes during a session is gone when the
// session ends: hooks, the timer, windows, the message window's system
// menu, string handles and the conversation.
#include "core/session/monitor/activity_monitor.h"
#include "core/session/monitor/message_window.h"
#include "core/session/monitor/tests/monitor_test_support.h"
#include "core/session/progress_window.h"
#include "core/session/session_clock.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace core;
using namespace core::tests;
using platform::user::DialogSteps;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;

TEST_F(MonitorWithClient, AnEndedSessionLeavesNothingOfTheMonitorBehind)
{
    // withSession compares everything the machine counts before the session
    // and after QUIRAENDSESSION.
    withSession([&](const LoadedLibrary&, LibraryState& state, SessionRecord& session) {
        ASSERT_EQ(client().setScreen(
                      {"QUIRA-MERVA", "No documents satisfy your request.", "", "To return to QUIRA, press ENTER."}),
                  "");
        ServiceFlow flow{};
        std::strcpy(flow.displayName, "Riru-Viva");
        session.flow = &flow;
        const int hooks = m.machine.accounting().live(platform::Counted::Hook);
        const int timers = m.machine.accounting().live(platform::Counted::Timer);

        const HWND dialog = makeWindowWithControls("QUIRA-MERVA Tessaline", {kBusyIconOn, kBusyIconOff});
        session.dialogWindow = dialog;
        ASSERT_TRUE(startSessionClock(state.call, state.monitor));
        installInputHooks(state.module, state.monitor, session);
        pumpFor(state, 3 * kSessionClockPeriodMs);
        m.user([&](ScriptedUser& user, DialogSteps&) {
            user.waitActive(WindowQuery::byClass(kMessageWindowClass));
            user.send("{ENTER}");
        });
        showMessageWindow(state, session);
        m.finishUsers();

        // The research dialog closes; the retrieval's progress window opens.
        session.dialogWindow = 0;
        DestroyWindow(dialog);
        ASSERT_TRUE(openProgressWindow(state.module, state.session, state.call, state.monitor));
        pumpFor(state, 2 * kSessionClockPeriodMs);
        EXPECT_EQ(m.machine.accounting().live(platform::Counted::Hook), hooks + 3) << "input hooks and Esc hook";
        EXPECT_EQ(m.machine.accounting().live(platform::Counted::Timer), timers + 1);
        session.flow = nullptr;
    });
}
