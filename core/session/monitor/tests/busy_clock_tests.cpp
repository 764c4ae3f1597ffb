// What the session's periodic timer does for the activity monitor: the
// research dialog shows the hourglass and the progress window's busy icons
// blink while the hooks are installed, the status panel follows a
// research client closed while the research dialog stands idle, and a tick
// arriving during a tick's own wait starts no second look at the client.
#include "core/session/end_session.h"
#include "core/session/monitor/activity_monitor.h"
#include "core/session/monitor/tests/monitor_test_support.h"
#include "core/session/progress_window.h"
#include "core/session/session_clock.h"
#include "core/session/status_display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core;
using namespace core::tests;
using standin::research::RequestReply;

namespace {

// Which of the two icons shows after each of the next `ticks` ticks: "on"
// (1039), "off" (1040), or what else the window shows.
std::vector<std::string> iconsPerTick(LibraryState& state, HWND window, int ticks)
{
    std::vector<std::string> seen;
    for (int i = 0; i < ticks; ++i) {
        pumpFor(state, kSessionClockPeriodMs);
        const bool on = controlShown(window, kBusyIconOn);
        const bool off = controlShown(window, kBusyIconOff);
        seen.push_back(on && !off ? "on" : !on && off ? "off" : on ? "both" : "none");
    }
    return seen;
}

}  // namespace

TEST(BusyIcons, TheResearchDialogShowsTheHourglassAndKeepsAboutThenTheProgressWindowBlinks)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        LibraryState& state = lib.state();
        const auto before = m.resources();
        const HWND dialog = makeWindowWithControls("QUIRA-MERVA Tessaline", {kResearchAboutButton});
        ASSERT_TRUE(createSessionRecord(state.session, dialog));
        SessionRecord& session = *state.session.record;
        session.dialogWindow = dialog;
        ASSERT_TRUE(startSessionClock(state.call, state.monitor));
        // Ticks that need not look at the research client.
        state.call.operationStarted = true;
        const HCURSOR arrow = LoadCursor(0, MAKEINTRESOURCE(IDC_ARROW));
        const HCURSOR hourglass = LoadCursor(0, MAKEINTRESOURCE(IDC_WAIT));

        SetCursor(arrow);
        pumpFor(state, 2 * kSessionClockPeriodMs);
        EXPECT_EQ(GetCursor(), arrow) << "idle: the cursor is the user's";

        installInputHooks(state.module, state.monitor, session);
        for (int tick = 0; tick < 3; ++tick) {
            // As a message box answered in between leaves it.
            SetCursor(arrow);
            pumpFor(state, kSessionClockPeriodMs);
            EXPECT_EQ(GetCursor(), hourglass) << "tick " << tick;
            EXPECT_TRUE(controlShown(dialog, kResearchAboutButton)) << "tick " << tick;
        }
        removeInputHooks(state.monitor);
        SetCursor(arrow);
        pumpFor(state, 2 * kSessionClockPeriodMs);
        EXPECT_EQ(GetCursor(), arrow) << "the hourglass goes with the hooks";
        EXPECT_TRUE(controlShown(dialog, kResearchAboutButton));

        // The research dialog closed, the retrieval's progress window blinks.
        session.dialogWindow = 0;
        ASSERT_TRUE(openProgressWindow(state.module, state.session, state.call, state.monitor));
        const HWND progress = state.call.progressWindow;
        EXPECT_EQ(iconsPerTick(state, progress, 3), (std::vector<std::string>{"on", "off", "on"}));

        endSession(state);
        DestroyWindow(dialog);
        EXPECT_EQ(m.resources(), before);
    });
}

TEST(BusyIcons, EverySessionStartsTheAnimationAfresh)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        LibraryState& state = lib.state();
        state.monitor.animating = true;
        state.monitor.blinkPhase = true;
        state.monitor.clockTicks = 3;
        ASSERT_TRUE(startSessionClock(state.call, state.monitor));
        EXPECT_FALSE(state.monitor.animating) << "no hook is installed";
        EXPECT_FALSE(state.monitor.blinkPhase);
        EXPECT_EQ(state.monitor.clockTicks, 0);
        stopSessionClock(state.monitor);
    });
}

TEST_F(MonitorWithClient, AResearchClientClosedWhileTheDialogIsIdleShowsClosedWithinTwelveSeconds)
{
    withSession([&](const LoadedLibrary&, LibraryState& state, SessionRecord& session) {
        const HWND dialog = makeWindowWithControls("QUIRA-MERVA Tessaline", {kClientOnlineControl, kClientOpenControl});
        session.dialogWindow = dialog;
        state.link.clientRunning = true;
        state.link.signedOn = false;
        refreshStatusPanel(state.module, state.link, state.session);
        ASSERT_EQ(controlText(dialog, kClientOpenControl), "Open");
        // An earlier session of the library's lifetime ran a retrieval.
        state.call.operationStarted = true;
        ASSERT_TRUE(startSessionClock(state.call, state.monitor));
        // Somewhere inside the first look's interval.
        pumpFor(state, 7 * kSessionClockPeriodMs + 700);
        EXPECT_EQ(controlText(dialog, kClientOpenControl), "Open") << "a running client stays open";

        client().close();
        pumpUntil(state, 2000, [] { return GetModuleHandle(client::kModuleName) == 0; });
        ASSERT_EQ(GetModuleHandle(client::kModuleName), 0) << "the research client did not end";
        const DWORD took = pumpUntil(state, 12000, [&] { return controlText(dialog, kClientOpenControl) == "Closed"; });
        EXPECT_LE(took, 12000u) << "the status panel still says " << controlText(dialog, kClientOpenControl);
        EXPECT_EQ(controlText(dialog, kClientOnlineControl), "Offline");
        EXPECT_FALSE(state.link.clientRunning);

        session.dialogWindow = 0;
        DestroyWindow(dialog);
    });
}

TEST_F(MonitorWithClient, ATickDuringTheStatusPollsWaitStartsNoSecondPoll)
{
    withSession([&](const LoadedLibrary&, LibraryState& state, SessionRecord&) {
        int polls = 0;
        standin::research::Handlers handlers;
        handlers.request = [&polls](const std::string& item) {
            if (item != "Status")
                return RequestReply::builtin();
            // The first poll is never answered, so it waits out the whole
            // request wait, during which some thirty ticks arrive.
            return ++polls == 1 ? RequestReply::noAnswer() : RequestReply::answer("OFFLINE\r\n");
        };
        client().handle(handlers);
        state.link.clientRunning = true;
        state.link.signedOn = true;
        ASSERT_TRUE(startSessionClock(state.call, state.monitor));
        const DWORD start = GetTickCount();
        const DWORD firstPoll = kTicksPerClientLook * kSessionClockPeriodMs;
        const DWORD firstPollEnds = firstPoll + kRequestWaitSeconds * 1000;

        // The sixth tick's poll waits inside the dispatch of that tick, so
        // this returns only once the wait is over.
        pumpFor(state, firstPoll + 500);
        EXPECT_GE(GetTickCount() - start, firstPollEnds) << "the first poll was answered";
        EXPECT_EQ(polls, 1) << "ticks inside the poll's wait polled again";
        EXPECT_TRUE(state.link.signedOn) << "an unanswered poll changes nothing";

        // Once the wait is over, the ticks count from the start again.
        pumpFor(state, firstPollEnds + firstPoll - 500 - (GetTickCount() - start));
        EXPECT_EQ(polls, 1) << "a tick inside the wait was counted";
        pumpFor(state, 1000);
        EXPECT_EQ(polls, 2);
        EXPECT_FALSE(state.link.signedOn);
        EXPECT_FALSE(state.monitor.clockTickRunning);
        stopSessionClock(state.monitor);
    });
}
