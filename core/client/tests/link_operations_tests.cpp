// The link's operations against the research client stand-in, reached only
// through the platform: the library starts the client, talks DDE with it
// and brings windows to the front.
#include "core/client/app_activate.h"
#include "core/client/client_interface.h"
#include "core/client/client_link.h"
#include "core/client/dde_link.h"
#include "core/client/load_quira.h"
#include "core/session/session_clock.h"
#include "core/session/tests/quira_vk_test_machine.h"
#include "platform/kernel/installation.h"
#include "standins/research/control.h"
#include "standins/research/research_program.h"

#include <gtest/gtest.h>

#include <cstring>
#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

using namespace core;
using namespace core::tests;
using standin::research::CommandReply;
using standin::research::Handlers;
using standin::research::RequestReply;
using standin::research::ResearchClientControl;

namespace {

using LoadQuiraProc = int16_t (*)();

class ClientLink : public ::testing::Test {
protected:
    QuiraVkMachine m;

    // The program has to be on the drive before withLink runs, since QUIRALOADQUIRA starts it from
    // there.
    void SetUp() override { platform::install(m.machine, standin::research::researchClientManifest()); }

    ResearchClientControl& client() { return ResearchClientControl::of(m.machine); }

    // The body runs with a session whose conversation with the started
    // research client is open; afterwards everything is released and the
    // machine holds what it held before.
    void withLink(const std::function<void(LibraryState&, SessionRecord&)>& body)
    {
        m.run([&](const LoadedLibrary& lib) {
            // Taken before the caller window and the session exist, so each thing made below must
            // be released again before the comparison at the end.
            const auto before = m.resources();
            LibraryState& state = lib.state();
            const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
            // The order matters: connect needs the session record, the DDE instance and a running
            // client. A failed ASSERT leaves the lambda at once, so the body and the release steps
            // below are then skipped.
            ASSERT_TRUE(createSessionRecord(state.session, caller));
            ASSERT_TRUE(initialiseDde(state.link));
            ASSERT_EQ(lib.proc<LoadQuiraProc>("QUIRALOADQUIRA")(), 1);
            EXPECT_TRUE(state.link.clientRunning);
            SessionRecord& session = *state.session.record;
            ASSERT_TRUE(connect(state, session));
            body(state, session);
            // Scripted users finish before the teardown, so none of them is still waiting for a
            // box when the windows go away.
            m.finishUsers();
            // The conversation ends while its DDE instance still exists, and the instance goes
            // before the client is closed. The session is freed after that, because `session`
            // refers to the record inside it.
            disconnect(state.link, session);
            uninitialiseDde(state.link);
            m.closeResearchClient(lib);
            freeSession(state.session);
            DestroyWindow(caller);
            EXPECT_EQ(m.resources(), before) << "something of the link was left behind";
        });
    }

    // Answers requests of item "Status" from the list (the last one repeats),
    // counting them.
    void scriptStatus(std::deque<std::string> answers, int& polls)
    {
        // Starts from the handlers already set, so a poke handler given earlier stays in force;
        // just request and execute are replaced.
        Handlers handlers = client().handlers();
        // The list is copied into the handler, which is mutable so that it can use the copy up.
        // The counter is held by reference and must live as long as requests can arrive. The list
        // must hold at least one answer, since front() is taken unasked.
        handlers.request = [answers, &polls](const std::string& item) mutable {
            if (item != "Status")
                return RequestReply::builtin();
            ++polls;
            const std::string answer = answers.front();
            if (answers.size() > 1)
                answers.pop_front();
            return RequestReply::answer(answer + "\r\n");
        };
        // Commands are acknowledged without being carried out, so the result of execute depends on
        // the scripted statuses alone.
        handlers.execute = [](const std::string&) { return CommandReply::acknowledge(); };
        client().handle(handlers);
    }
};

// execute has no parameter for the command text; it works with what the session record holds, so
// this comes before the call.
void setCommand(SessionRecord& session, const char* text) { std::strcpy(session.command, text); }

TEST_F(ClientLink, CommandsSucceedOnlyWhenTheClientEndsReady)
{
    struct Row {
        const char* name;
        std::deque<std::string> statuses;
        ExecuteMode mode;
        bool succeeds;
        int polls;
    };
    // The number of polls shows where the wait stops. BUSY and DIALING go on, so three BUSY and
    // one READY make four polls, while OFFLINE, TIMEOUT and an unknown word end it at once as
    // failures. SendOnly succeeds with no poll at all, even though the client would say OFFLINE.
    const Row rows[] = {
        {"busy three times, then ready", {"BUSY", "BUSY", "BUSY", "READY"}, ExecuteMode::WaitForReady, true, 4},
        {"dialing then ready, quiet mode", {"DIALING", "ready"}, ExecuteMode::WaitForReadyQuiet, true, 2},
        {"offline after the command", {"OFFLINE"}, ExecuteMode::WaitForReady, false, 1},
        {"timeout after busy", {"BUSY", "TIMEOUT"}, ExecuteMode::WaitForReady, false, 2},
        {"an unknown status", {"SLEEPING"}, ExecuteMode::WaitForReady, false, 1},
        {"mode 0 does not wait", {"OFFLINE"}, ExecuteMode::SendOnly, true, 0},
    };
    withLink([&](LibraryState& state, SessionRecord& session) {
        for (const auto& row : rows) {
            int polls = 0;
            scriptStatus(row.statuses, polls);
            setCommand(session, "[EXECUTE(.ss)]");
            EXPECT_EQ(execute(state, session, row.mode) != 0, row.succeeds) << row.name;
            EXPECT_EQ(polls, row.polls) << row.name;
        }
    });
}

TEST_F(ClientLink, AnEndlessBusySeriesEndsAtItsBound)
{
    withLink([&](LibraryState& state, SessionRecord& session) {
        int polls = 0;
        // With a single entry the list is not shortened, so each poll gets BUSY and the time limit
        // has to end the wait.
        scriptStatus({"BUSY"}, polls);
        const DWORD start = GetTickCount();
        EXPECT_FALSE(waitForReady(state, session));
        const DWORD waited = GetTickCount() - start;
        EXPECT_GE(waited, kReadyWaitSeconds * 1000);
        // A poll may begin just before the limit and then take up to a whole request wait of its
        // own. The upper bound therefore adds kRequestWaitSeconds, and two seconds of slack.
        EXPECT_LT(waited, (kReadyWaitSeconds + kRequestWaitSeconds + 2) * 1000);
        // More than one poll shows that the time was spent asking again and not in one long
        // request.
        EXPECT_GT(polls, 1);
    });
}

TEST_F(ClientLink, ScreenLinesArePaddedToEightyColumns)
{
    const std::string hundred(100, 'x');
    struct Row {
        const char* name;
        std::string text;
        std::string expected;
    };
    // Padding fills up to 80 columns and does not cut: "ABC" gets 77 blanks, 80 characters stay as
    // they are, and 100 characters come back in full. An empty answer is a blank line of 80
    // columns, not a missing one.
    const Row rows[] = {
        {"short line", "ABC", "ABC" + std::string(77, ' ')},
        {"exactly 80", std::string(80, 'y'), std::string(80, 'y')},
        {"100 characters", hundred, hundred},
        {"empty line", "", std::string(80, ' ')},
    };
    withLink([&](LibraryState& state, SessionRecord& session) {
        for (const auto& row : rows) {
            Handlers handlers;
            // The handler takes a copy of the text, so it does not depend on the row it was made
            // from.
            const std::string text = row.text;
            handlers.request = [text](const std::string& item) {
                return item == "line3" ? RequestReply::answer(text + "\r\n") : RequestReply::builtin();
            };
            client().handle(handlers);
            const char* line = screenLine(state, session, 3);
            ASSERT_NE(line, nullptr) << row.name;
            EXPECT_EQ(std::string(line), row.expected) << row.name;
        }
    });
}

TEST_F(ClientLink, AnUnansweredLineIsMissingAfterSixtyVirtualSeconds)
{
    withLink([&](LibraryState& state, SessionRecord& session) {
        Handlers handlers;
        // Two ways to get no line: for line5 the client stays silent, for line6 it completes the
        // request without data. screenLine returns null for both, and the session's
        // transactionState tells them apart.
        handlers.request = [](const std::string& item) {
            if (item == "line5")
                return RequestReply::noAnswer();
            if (item == "line6")
                return RequestReply::noData();
            return RequestReply::builtin();
        };
        client().handle(handlers);
        const DWORD start = GetTickCount();
        EXPECT_EQ(screenLine(state, session, 5), nullptr);
        const DWORD waited = GetTickCount() - start;
        // The lower bound shows that the wait ran its full length and was not given up early; the
        // upper one leaves two seconds for the last step of the wait.
        EXPECT_GE(waited, kRequestWaitSeconds * 1000);
        EXPECT_LE(waited, (kRequestWaitSeconds + 2) * 1000);
        EXPECT_EQ(session.transactionState, TransactionState::TimedOut);
        EXPECT_EQ(screenLine(state, session, 6), nullptr) << "a line answered without data is missing";
        EXPECT_EQ(session.transactionState, TransactionState::Failed);
    });
}

TEST_F(ClientLink, CancelMakesAnAnsweredRequestFail)
{
    withLink([&](LibraryState& state, SessionRecord& session) {
        state.call.cancelRequested = true;
        EXPECT_FALSE(request(state, session, client::kStatusItem));
        EXPECT_EQ(session.transactionState, TransactionState::TimedOut);
        // The test takes the flag back itself. The request that follows shows that a cancel leaves
        // the conversation usable.
        state.call.cancelRequested = false;
        EXPECT_TRUE(request(state, session, client::kStatusItem));
    });
}

TEST_F(ClientLink, AQuitMetWhileARequestWaitsReachesTheCallersLoop)
{
    withLink([&](LibraryState& state, SessionRecord& session) {
        // Posted before the request, so the quit is already waiting when the request starts to
        // handle messages. The request must still get its answer and leave the quit for the
        // caller.
        PostQuitMessage(5);
        EXPECT_TRUE(request(state, session, client::kStatusItem));
        MSG msg{};
        // The filter from WM_QUIT to WM_QUIT passes over other messages, and wParam must still
        // carry the exit code 5.
        ASSERT_TRUE(PeekMessage(&msg, 0, WM_QUIT, WM_QUIT, PM_REMOVE | PM_NOYIELD))
            << "the wait took the quit and kept it";
        EXPECT_EQ(msg.wParam, 5);
    });
}

TEST_F(ClientLink, TimeoutSyncPokesOnlyADifferentValue)
{
    withLink([&](LibraryState& state, SessionRecord& session) {
        int pokes = 0;
        Handlers handlers;
        handlers.poke = [&pokes](const std::string& item, const std::string& value) {
            if (item == "Timeout") {
                ++pokes;
                EXPECT_EQ(value, "7");
            }
            return CommandReply::builtin();
        };
        client().handle(handlers);
        state.config.settings.timeoutMinutes = 7;
        EXPECT_TRUE(syncTimeout(state, session));
        EXPECT_EQ(pokes, 1);
        EXPECT_EQ(client().timeoutMinutes(), 7u);
        EXPECT_TRUE(syncTimeout(state, session));
        EXPECT_EQ(pokes, 1) << "the client already had the value";
    });
}

TEST_F(ClientLink, ALateAnswerDoesNotReachTheNextRequest)
{
    withLink([&](LibraryState& state, SessionRecord& session) {
        // The answer comes ten seconds after the library has stopped waiting, so the request times
        // out first.
        client().setLatency((kRequestWaitSeconds + 10) * 1000);
        EXPECT_FALSE(request(state, session, client::kStatusItem));
        EXPECT_EQ(session.transactionState, TransactionState::TimedOut);
        // The answer arrives while nothing waits for it.
        const DWORD start = GetTickCount();
        platform::user::MessagePump pump;
        // Twenty seconds of dispatching cover the ten that the answer is late, so it is delivered
        // here and not during the next request.
        while (GetTickCount() - start < 20000)
            dispatchOneMessage(state.session, pump);
        client().setLatency(standin::research::kDefaultLatencyMs);
        Handlers handlers;
        handlers.request = [](const std::string& item) {
            return item == "client" ? RequestReply::answer("ACME\r\n") : RequestReply::builtin();
        };
        client().handle(handlers);
        ASSERT_TRUE(request(state, session, client::kClientItem));
        // Had the late status been taken for the answer to this request, the buffer would hold a
        // status word and not "ACME".
        EXPECT_STREQ(state.link.lastAnswer, "ACME");
    });
}

TEST_F(ClientLink, LoadingARunningClientShowsItMinimisedAndKeepsTheFocus)
{
    withLink([&](LibraryState& state, SessionRecord& session) {
        const HWND caller = session.callerWindow;
        const HWND frame = FindWindow(client::kWindowClass, client::kWindowTitle);
        ASSERT_NE(frame, 0u);
        // The frame is maximised first, so that finding it minimised later shows that
        // QUIRALOADQUIRA changed it. The caller then gets the focus, which the call must not take
        // away.
        QUIRAAPPACTIVATE(client::kWindowTitle, "x");
        SetActiveWindow(caller);
        const HCONV conversation = session.conversation;
        EXPECT_EQ(QUIRALOADQUIRA(), 1);
        EXPECT_TRUE(IsIconic(frame));
        EXPECT_EQ(GetActiveWindow(), caller);
        EXPECT_TRUE(state.link.clientRunning);
        EXPECT_EQ(session.conversation, conversation) << "a running client keeps its conversation";
        EXPECT_TRUE(checkLink(state, session)) << "the conversation answers the liveness probe";
        EXPECT_EQ(GetActiveWindow(), caller);
    });
}

TEST(ClientLinkStart, AClientThatCannotStartIsReported)
{
    QuiraVkMachine m;  // no research client on the drive
    m.run([&](const LoadedLibrary& lib) {
        const auto before = m.resources();
        LibraryState& state = lib.state();
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        ASSERT_TRUE(createSessionRecord(state.session, caller));
        ASSERT_TRUE(initialiseDde(state.link));
        // The caller is made active here so that the last focus check can tell whether the failed
        // starts and their boxes gave the focus back.
        SetActiveWindow(caller);
        // Three answers are scripted for three boxes: one from QUIRALOADQUIRA, and two from
        // checkLink, which tries the start again and then reports the missing link. The list is
        // read after finishUsers, when the scripted answers are done.
        auto& seen = m.answerBoxes(3);
        EXPECT_EQ(lib.proc<LoadQuiraProc>("QUIRALOADQUIRA")(), 0);
        EXPECT_FALSE(state.link.clientRunning);
        EXPECT_FALSE(checkLink(state, *state.session.record));
        m.finishUsers();
        ASSERT_EQ(seen.size(), 3u);
        EXPECT_EQ(seen[0].text, "Unable to start QUIRA-MERVA research software.");
        EXPECT_EQ(seen[1].text, "Unable to start QUIRA-MERVA research software.") << "the link check starts it again";
        EXPECT_EQ(seen[2].text, "Unable to initiate DDE link with QUIRA-MERVA research software.");
        EXPECT_EQ(GetActiveWindow(), caller);
        uninitialiseDde(state.link);
        freeSession(state.session);
        DestroyWindow(caller);
        EXPECT_EQ(m.resources(), before);
    });
}

TEST_F(ClientLink, AStatusPollKnowsOnlyTheFiveValues)
{
    struct Row {
        const char* name;
        std::vector<RequestReply> replies;
        UINT status;
        int requests;
    };
    // The first row keeps a READY in reserve: a second try would fetch it, so kNoStatus with one
    // request shows that none was made. In the last row READY and 40 more characters are cut from
    // 45 to 31, which still is not the word READY.
    const Row rows[] = {
        // A completion without data is a failed request: no second try.
        {"no data", {RequestReply::noData(), RequestReply::answer("READY\r\n")}, client::kNoStatus, 1},
        {"ready", {RequestReply::answer("READY\r\n")}, client::kStatusReady, 1},
        {"lower case busy", {RequestReply::answer("busy")}, client::kStatusBusy, 1},
        {"only the first 31 characters count",
         {RequestReply::answer("READY" + std::string(40, 'x'))},
         client::kNoStatus,
         1},
    };
    withLink([&](LibraryState& state, SessionRecord& session) {
        for (const auto& row : rows) {
            int requests = 0;
            std::vector<RequestReply> replies = row.replies;
            Handlers handlers;
            handlers.request = [&requests, replies](const std::string& item) {
                if (item != "Status")
                    return RequestReply::builtin();
                // The index stops at the last reply, so a poll that asks more often than planned
                // gets that reply again and shows up in the count instead of reading past the end.
                const std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(requests), replies.size() - 1);
                ++requests;
                return replies[at];
            };
            client().handle(handlers);
            EXPECT_EQ(pollStatus(state, session), row.status) << row.name;
            EXPECT_EQ(requests, row.requests) << row.name;
        }
    });
}

TEST_F(ClientLink, ItemsThatCannotBeNamedAreReportedAndLeaveNothing)
{
    withLink([&](LibraryState& state, SessionRecord& session) {
        // An empty item name yields no item to ask for, and both request and poke report that with
        // the same "Out of memory." box, hence two answers.
        auto& seen = m.answerBoxes(2);
        EXPECT_FALSE(request(state, session, ""));
        EXPECT_EQ(poke(state, session, "", "5"), 0u);
        m.finishUsers();
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0].text, "Out of memory.");
        EXPECT_EQ(seen[1].text, "Out of memory.");
        // The real handle is kept and put back at the end, because withLink still has to
        // disconnect it.
        const HCONV conversation = session.conversation;
        session.conversation = 0;
        EXPECT_FALSE(request(state, session, client::kStatusItem)) << "no conversation, no request";
        // A refused request must not leave Request pending. With Command pending, the callback
        // does not take arriving data as an answer.
        EXPECT_EQ(state.link.pendingTransaction, PendingTransaction::Command);
        session.conversation = conversation;
    });
}

// A research client whose program runs and shows its window but offers no
// DDE service: loaded, but not responding.
LRESULT muteFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The quit posted here ends the message loop in muteClientMain. WM_CLOSE goes to
    // DefWindowProc, which destroys the window, so the mute client can be closed like the real
    // one.
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

int muteClientMain(HINSTANCE, HINSTANCE, LPSTR, int show)
{
    // The window gets the research client's class and title, so the library's search for the
    // window succeeds and the start counts as done. The failure then comes later, when connect
    // finds no DDE service.
    WNDCLASS wc{};
    wc.lpfnWndProc = &muteFrameProc;
    wc.lpszClassName = client::kWindowClass;
    RegisterClass(&wc);
    const HWND frame =
        CreateWindow(client::kWindowClass, client::kWindowTitle, WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, 0, 0, 0, nullptr);
    ShowWindow(frame, show);
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    // Removes the class with the program, so that a second start can register it afresh; the
    // restart test relies on that.
    UnregisterClass(client::kWindowClass, 0);
    return 0;
}

// A research client program of the test's own: module "QUIRA" with `main`.
platform::Image testClientImage(const char* name, int (*main)(HINSTANCE, HINSTANCE, LPSTR, int))
{
    platform::Image i = platform::programImage(name, client::kModuleName);
    i.winMain = main;
    return i;
}

// Installs `image` where the configuration looks for the research client.
void installTestClient(QuiraVkMachine& m, const platform::Image& image)
{
    platform::Manifest manifest;
    manifest.directory(standin::research::kProgramFolder).module(standin::research::kProgramPath, image);
    platform::install(m.machine, manifest);
}

const platform::Image& muteClientImage()
{
    // Built at the first call and kept, so the reference stays valid for each test that installs
    // it.
    static const platform::Image image = testClientImage("MUTEQUIRA", &muteClientMain);
    return image;
}

TEST(ClientLinkRestart, AnsweredNoFailsConnectAndTheLinkCheck)
{
    QuiraVkMachine m;
    installTestClient(m, muteClientImage());
    m.run([&](const LoadedLibrary& lib) {
        const auto before = m.resources();
        LibraryState& state = lib.state();
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        ASSERT_TRUE(createSessionRecord(state.session, caller));
        ASSERT_TRUE(initialiseDde(state.link));
        SessionRecord& session = *state.session.record;
        ASSERT_EQ(lib.proc<LoadQuiraProc>("QUIRALOADQUIRA")(), 1);
        std::vector<platform::user::MessageBoxSeen> seen;
        // The script stands before connect, since each box holds up the library until it is
        // answered. The first No belongs to connect; the second No and the OK belong to checkLink,
        // which connects again, asks again and then reports the failure.
        m.user([&seen](platform::user::ScriptedUser&, platform::user::DialogSteps& steps) {
            seen.push_back(steps.answerMessageBox("No"));
            seen.push_back(steps.answerMessageBox("No"));
            seen.push_back(steps.answerMessageBox("OK"));
        });
        EXPECT_FALSE(connect(state, session));
        EXPECT_EQ(session.conversation, 0u);
        EXPECT_FALSE(checkLink(state, session));
        m.finishUsers();
        const std::string question =
            "The QUIRA-MERVA research software is loaded but not responding.\n\nOK to restart QUIRA research software?";
        ASSERT_EQ(seen.size(), 3u);
        EXPECT_EQ(seen[0].caption, "QUIRA-MERVA");
        EXPECT_EQ(seen[0].text, question);
        EXPECT_EQ(seen[1].text, question) << "the link check connects and asks again";
        EXPECT_EQ(seen[2].text, "Unable to initiate DDE link with QUIRA-MERVA research software.");
        // The module is still loaded after two refusals, so closing it is left to the teardown
        // below.
        EXPECT_TRUE(GetModuleHandle(client::kModuleName) != 0) << "No leaves the client alone";
        disconnect(state.link, session);
        uninitialiseDde(state.link);
        m.closeResearchClient(lib);
        freeSession(state.session);
        DestroyWindow(caller);
        EXPECT_EQ(m.resources(), before);
    });
}

// Starts the mute client and makes a session; the body runs with both, and
// afterwards the client is closed and the machine holds what it held before.
void withMuteClient(QuiraVkMachine& m,
                    const std::function<void(const LoadedLibrary&, LibraryState&, SessionRecord&)>& body)
{
    installTestClient(m, muteClientImage());
    m.run([&](const LoadedLibrary& lib) {
        const auto before = m.resources();
        LibraryState& state = lib.state();
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        ASSERT_TRUE(createSessionRecord(state.session, caller));
        ASSERT_TRUE(initialiseDde(state.link));
        body(lib, state, *state.session.record);
        m.finishUsers();
        disconnect(state.link, *state.session.record);
        uninitialiseDde(state.link);
        // The body decides whether a client is running at the end, so it is closed just when its
        // module is still loaded.
        if (GetModuleHandle(client::kModuleName) != 0)
            m.closeResearchClient(lib);
        freeSession(state.session);
        DestroyWindow(caller);
        EXPECT_EQ(m.resources(), before);
    });
}

TEST(ClientLinkRestart, AnsweredYesRestartsTheClientAndTriesOnce)
{
    QuiraVkMachine m;
    withMuteClient(m, [&](const LoadedLibrary& lib, LibraryState& state, SessionRecord& session) {
        ASSERT_EQ(lib.proc<LoadQuiraProc>("QUIRALOADQUIRA")(), 1);
        // Remembered before the restart, so that the window found afterwards can be told from this
        // one.
        const HWND first = FindWindow(client::kWindowClass, client::kWindowTitle);
        std::vector<platform::user::MessageBoxSeen> seen;
        // One Yes is scripted. The restarted client is just as mute, so connect has to fail after
        // its second attempt and not ask again.
        m.user([&seen](platform::user::ScriptedUser&, platform::user::DialogSteps& steps) {
            seen.push_back(steps.answerMessageBox("Yes"));
        });
        EXPECT_FALSE(connect(state, session)) << "the restarted client does not answer either";
        m.finishUsers();
        EXPECT_EQ(seen.size(), 1u) << "the question is asked once";
        const HWND second = FindWindow(client::kWindowClass, client::kWindowTitle);
        EXPECT_NE(second, 0u) << "the client was started again";
        EXPECT_NE(second, first) << "the first client was closed";
        EXPECT_FALSE(IsWindow(first));
        EXPECT_TRUE(state.link.clientRunning);
    });
}

// A research client that never shows its window and ends by itself after
// 200 virtual seconds.
int silentClientMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    const DWORD start = GetTickCount();
    MSG msg;
    // PeekMessage without PM_NOYIELD lets the other programs run, so the library can go on with
    // its own wait while this loop lasts. The window is missing throughout, yet the program stays
    // loaded.
    while (GetTickCount() - start < 200000)
        PeekMessage(&msg, 0, 0, 0, PM_REMOVE);
    return 0;
}

const platform::Image& silentClientImage()
{
    static const platform::Image image = testClientImage("SILENTQUIRA", &silentClientMain);
    return image;
}

TEST(ClientLinkStart, AClientWhoseWindowNeverComesCountsAsNotStarted)
{
    QuiraVkMachine m;
    installTestClient(m, silentClientImage());
    m.run([&](const LoadedLibrary& lib) {
        std::vector<platform::user::MessageBoxSeen> seen;
        m.user([&seen](platform::user::ScriptedUser&, platform::user::DialogSteps& steps) {
            // The box comes after the library has waited for the window in full, so the user's
            // patience is set 30 seconds longer than that wait.
            seen.push_back(steps.answerMessageBox("OK", (kClientWindowWaitSeconds + 30) * 1000));
        });
        const DWORD start = GetTickCount();
        EXPECT_EQ(lib.proc<LoadQuiraProc>("QUIRALOADQUIRA")(), 0);
        const DWORD waited = GetTickCount() - start;
        // The wait has to last its full time, because a program that is still running could yet
        // show its window, and has to end within five seconds after it.
        EXPECT_GE(waited, kClientWindowWaitSeconds * 1000);
        EXPECT_LT(waited, (kClientWindowWaitSeconds + 5) * 1000);
        m.finishUsers();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].text, "Unable to start QUIRA-MERVA research software.");
        EXPECT_FALSE(lib.state().link.clientRunning);
        // This client has no window that could be told to close, so the test waits until its 200
        // seconds are over and the program ends by itself.
        m.waitForResearchClientToEnd();
    });
}

TEST(ReturnFocus, GoesToTheResearchDialogElseToTheCaller)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        LibraryState& state = lib.state();
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        const HWND dialog = makeCallerWindow("Research dialog");
        const HWND other = makeCallerWindow("Notepad");
        ASSERT_TRUE(createSessionRecord(state.session, caller));
        SessionRecord& session = *state.session.record;
        ASSERT_TRUE(replaceSessionText(session, SessionText::CallerTitle, "Microsoft Word"));
        // Set by hand; while the session has a dialog window, that window comes before the caller.
        // Zero below means there is none, and the caller is next in line.
        session.dialogWindow = dialog;
        // A third window is made active before each call, so neither result can come from a window
        // that already had the focus.
        SetActiveWindow(other);
        returnFocus(session);
        EXPECT_EQ(GetActiveWindow(), dialog);
        session.dialogWindow = 0;
        SetActiveWindow(other);
        returnFocus(session);
        EXPECT_EQ(GetActiveWindow(), caller);
        freeSession(state.session);
        DestroyWindow(other);
        DestroyWindow(dialog);
        DestroyWindow(caller);
    });
}

}  // namespace

TEST_F(ClientLink, EverySixthTickPollsTheStatusAndNoticesASignOff)
{
    withLink([&](LibraryState& state, SessionRecord&) {
        int polls = 0;
        scriptStatus({"OFFLINE"}, polls);
        // Set by hand, because nobody signs on in this test; the poll needs something to take
        // back.
        state.link.signedOn = true;
        ASSERT_TRUE(startSessionClock(state.call, state.monitor));
        const DWORD start = GetTickCount();
        platform::user::MessagePump pump;
        // The ticks arrive as messages, so time must pass while dispatching. Half a second beyond
        // the fifth period makes sure that tick has been handled before the count is read.
        while (GetTickCount() - start < 5 * kSessionClockPeriodMs + 500)
            dispatchOneMessage(state.session, pump);
        EXPECT_EQ(polls, 0) << "five ticks poll nothing";
        EXPECT_TRUE(state.link.signedOn);
        // Still measured from the same start, so this loop adds a single period and exactly one
        // more tick.
        while (GetTickCount() - start < 6 * kSessionClockPeriodMs + 500)
            dispatchOneMessage(state.session, pump);
        EXPECT_EQ(polls, 1) << "the sixth tick polls once";
        EXPECT_FALSE(state.link.signedOn) << "an OFFLINE client is no longer signed on";
        // The clock is stopped before withLink takes the link down, so no later tick polls a
        // closed conversation and the timer is gone when the resources are compared.
        stopSessionClock(state.monitor);
    });
}
