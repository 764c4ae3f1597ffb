/*
 * Exercises the scripted user, which waits for windows and then clicks, types or sends keys while
 * the tasks owning those windows run. Most tests start it as a second task with startUser, and it
 * gets its turn when the main task waits or yields. Its pauses and time limits count on the
 * machine's virtual clock. A step that fails ends Machine::run with an exception, whose text the
 * tests search. The recorder's log shows which input arrived and in which task.
 */
#include "platform/kernel/errors.h"
#include "platform/kernel/kernel.h"
#include "platform/user/leftovers.h"
#include "platform/user/scripted_user.h"
#include "platform/user/tests/user_test_support.h"

#include <gtest/gtest.h>

using namespace usertest;
using platform::Machine;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;

namespace {

class User : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(platform::user::leftovers(m), ""); }
    // Runs `body` as the main task; returns the message the run failed with ("" when it did not).
    std::string runFailing(const std::function<void()>& body)
    {
        // A failed body never reaches its own DestroyWindow calls, yet TearDown still expects no
        // leftovers, so the catch has to clean up before returning.
        try {
            m.run("main", body);
        } catch (const std::exception& e) {
            // The tasks still waiting are stopped, and their windows go with them.
            m.scheduler().terminateAll();
            // Copied into the returned string, because the text belongs to the exception and ends
            // with this handler.
            return e.what();
        }
        return "";
    }
    Machine m;
};

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST_F(User, AModalLoopIsAnsweredWhileTheCallThatOpenedItWaits)
{
    m.run("main", [&] {
        registerRecorderClasses();
        Recorder frame{"frame", {}, {}, {}}, button{"button", {WM_LBUTTONUP}, {}, {}};
        bool done = false;
        // Only notes the click; returning no value lets DefWindowProc handle the message as usual.
        button.handler = [&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (msg == WM_LBUTTONUP)
                done = true;
            return std::nullopt;
        };
        uint64_t answeredAt = 0;
        // The handle is kept so that the end of this test can wait for the user's task to finish.
        HTASK user = platform::user::startUser(m, [&](ScriptedUser& user) {
                         // The box is made after the user is started, so this wait brings the two
                         // together. "Confirm" is enough to find "Confirm deletion".
                         HWND box = user.waitWindow(WindowQuery::parse("[CLASS:Recorder; TITLE:Confirm]"));
                         user.sleep(2000);
                         user.clickControl(box, 1);
                         answeredAt = m.clock().elapsed();
                     }).handle();
        // The "modal box": made and run deep inside this call.
        HWND box = makeWindow(frame, "Confirm deletion", WS_POPUP | WS_CAPTION | WS_VISIBLE);
        // The button is 60 by 20 and a control click lands in its middle, which gives the 30,10
        // expected in the log.
        makeWindow(button, "OK", WS_CHILD | WS_VISIBLE, box, 1, 10, 10, 60, 20);
        MSG msg;
        // The flag is tested before GetMessage: once the click has been dispatched, another
        // GetMessage could wait for a message that never comes.
        while (!done && GetMessage(&msg, 0, 0, 0))
            DispatchMessage(&msg);
        DestroyWindow(box);
        // The user still has to write answeredAt, a local of this body, after its click returns,
        // so the body must not end before that task does.
        while (IsTask(user))
            Yield();
        EXPECT_EQ(joined(button.log), "button:WM_LBUTTONUP(30,10)@main") << "the handler ran in the owner's task";
        EXPECT_EQ(answeredAt, 2000u) << "the user's pause cost virtual time only";
    });
}

TEST_F(User, KeysInTheKeyLanguageReachTheFocusAsTypedCharacters)
{
    m.run("main", [&] {
        registerRecorderClasses();
        // WM_SYSCOMMAND is watched although none is expected: keys wrongly taken as a system
        // command would show up in the log.
        Recorder r{"w", {WM_CHAR, WM_SYSCOMMAND}, {}, {}};
        HWND w = makeWindow(r, "Editor", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        bool finished = false;
        platform::user::startUser(m, [&](ScriptedUser& user) {
            user.waitActive(WindowQuery::byTitle("edit"));
            // The plus sign shifts only the next key, so "+ab" gives 65 and 98; {TAB} gives 9 and
            // the tilde gives 13, the Enter key.
            user.send("+ab{TAB}~");
            user.type("Hi!");
            finished = true;
            // Wakes the main task's GetMessage, which may be waiting on an empty queue, so that
            // its loop sees the flag set just before.
            PostMessage(w, WM_NULL, 0, 0);
        });
        MSG msg;
        while (!finished && GetMessage(&msg, 0, 0, 0)) {
            // Makes the WM_CHAR messages from the key presses; without it the log would miss the
            // characters.
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        EXPECT_EQ(joined(r.log), "w:WM_CHAR(65)@main w:WM_CHAR(98)@main w:WM_CHAR(9)@main w:WM_CHAR(13)@main "
                                 "w:WM_CHAR(72)@main w:WM_CHAR(105)@main w:WM_CHAR(33)@main");
        DestroyWindow(w);
    });
}

TEST_F(User, AWaitThatRunsOutNamesTheStepAndListsTheOpenWindows)
{
    std::string message = runFailing([&] {
        registerRecorderClasses();
        Recorder r{"w", {}, {}, {}};
        HWND w = makeWindow(r, "Research Dialog", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        platform::user::startUser(
            m, [](ScriptedUser& user) { user.waitWindow(WindowQuery::byTitle("Download to File"), 5000); });
        MSG msg;
        // Nothing posts WM_QUIT, so the loop is left only by the exception from the failed wait.
        while (GetMessage(&msg, 0, 0, 0))
            DispatchMessage(&msg);
        DestroyWindow(w);
    });
    EXPECT_TRUE(has(message, "step wait for [TITLE:Download to File] failed: no such window within 5000 ms"))
        << message;
    EXPECT_TRUE(has(message, "[Recorder] \"Research Dialog\"")) << message;
    // The clock stands exactly at the limit, so the wait used its full 5000 ms and nothing else
    // moved time on.
    EXPECT_EQ(m.clock().elapsed(), 5000u);
}

TEST_F(User, HiddenAndDisabledWindowsCannotBeClicked)
{
    struct Row {
        DWORD style;
        const char* why;
    };
    // Each row gets a machine of its own, since a run here is meant to end in an exception. The
    // second row adds WS_VISIBLE so that being disabled, not being hidden, is the reason given.
    for (const Row& row : {Row{WS_POPUP, "is hidden"}, Row{WS_POPUP | WS_VISIBLE | WS_DISABLED, "is disabled"}}) {
        Machine local;
        std::string message;
        try {
            local.run("main", [&] {
                registerRecorderClasses();
                Recorder r{"w", {WM_LBUTTONDOWN}, {}, {}};
                HWND w = makeWindow(r, "Target", row.style);
                platform::user::startUser(local, [w](ScriptedUser& user) { user.click(w, 5, 5); });
                MSG msg;
                while (GetMessage(&msg, 0, 0, 0))
                    DispatchMessage(&msg);
            });
        } catch (const std::exception& e) {
            message = e.what();
        }
        EXPECT_TRUE(has(message, "step click at 5,5 in window")) << message;
        EXPECT_TRUE(has(message, row.why)) << "expected \"" << row.why << "\", got " << message;
    }
}

TEST_F(User, KeysWithNowhereToGoAndBadKeysFailTheStep)
{
    std::string message = runFailing([&] {
        platform::user::startUser(m, [](ScriptedUser& user) { user.send("abc"); });
        // Gives the user's task its turn; with no window made, the keys have no focus to go to.
        Yield();
    });
    EXPECT_TRUE(has(message, "step send keys \"abc\" failed: no window has the focus")) << message;

    // This half makes a window that can take the focus, so the key name itself is what fails the
    // step.
    Machine second;
    try {
        second.run("main", [&] {
            registerRecorderClasses();
            Recorder r{"w", {}, {}, {}};
            makeWindow(r, "W", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
            platform::user::startUser(second, [](ScriptedUser& user) { user.send("{NOPE}"); });
            MSG msg;
            while (GetMessage(&msg, 0, 0, 0))
                DispatchMessage(&msg);
        });
        // Drops the text of the first half, so a run that wrongly succeeds is reported with an
        // empty message.
        message.clear();
    } catch (const std::exception& e) {
        message = e.what();
    }
    EXPECT_TRUE(has(message, "unknown key name \"NOPE\"")) << message;
}

TEST_F(User, DescriptorsChooseWindows)
{
    m.run("main", [&] {
        registerRecorderClasses();
        Recorder r{"w", {}, {}, {}};
        HWND first = makeWindow(r, "QUIRA-MERVA Tessaline", WS_POPUP | WS_VISIBLE);
        HWND second = makeWindow(r, "QUIRA-MERVA Office", WS_POPUP | WS_VISIBLE);
        makeWindow(r, "", WS_CHILD, first, 958);
        HWND hidden = makeWindow(r, "QUIRA-MERVA Hidden", WS_POPUP);
        struct Row {
            const char* descriptor;
            bool anywhere;
            HWND expected;
        };
        // Plain text matches from the start of a title, ignoring case, unless `anywhere` is set.
        // The window made last is found first, so INSTANCE:2 is `first`. A control number finds
        // the top-level window holding that control, and hidden top-level windows are passed over.
        const Row rows[] = {
            {"quira-merva", false, second},
            {"Office", false, 0},
            {"Office", true, second},
            {"[CLASS:Recorder; TITLE:QUIRA-MERVA; INSTANCE:2]", false, first},
            {"[CONTROL:958]", false, first},
            {"[ACTIVE]", false, second},
            {"[TITLE:QUIRA-MERVA Hidden]", false, 0},
            {"[CLASS:#32770]", false, 0},
        };
        for (const Row& row : rows)
            EXPECT_EQ(platform::user::findWindow(m, WindowQuery::parse(row.descriptor, row.anywhere)), row.expected)
                << row.descriptor;
        EXPECT_EQ(platform::user::findWindow(m, WindowQuery::byHandle(hidden)), hidden) << "a handle finds it anyway";
        // Three malformed descriptors: an unknown property, a number that is not one, and a
        // missing closing bracket.
        EXPECT_THROW(WindowQuery::parse("[CLASS:x; COLOUR:red]"), platform::user::WindowQueryError);
        EXPECT_THROW(WindowQuery::parse("[DIALOG:five]"), platform::user::WindowQueryError);
        EXPECT_THROW(WindowQuery::parse("[CLASS:x"), platform::user::WindowQueryError);
        // The child with id 958 goes with its parent and needs no call of its own.
        DestroyWindow(first);
        DestroyWindow(second);
        DestroyWindow(hidden);
    });
}

TEST_F(User, TheDeadlockReportListsTheOpenWindows)
{
    std::string message = runFailing([&] {
        registerRecorderClasses();
        Recorder r{"w", {}, {}, {}};
        makeWindow(r, "Stuck Window", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        MSG msg;
        // No other task or timer can wake this one, so once the queue is empty the run has to end
        // with the deadlock report.
        while (GetMessage(&msg, 0, 0, 0))
            DispatchMessage(&msg);
    });
    EXPECT_TRUE(has(message, "deadlock")) << message;
    EXPECT_TRUE(has(message, "main: waits for a message (GetMessage)")) << message;
    EXPECT_TRUE(has(message, "\"Stuck Window\"")) << message;
}

TEST_F(User, StepsFromATaskWithWindowsKeepItsOwnWindowsAnswering)
{
    m.run("macro", [&] {
        registerRecorderClasses();
        Recorder r{"doc", {WM_LBUTTONUP, WM_CHAR}, {}, {}};
        HWND doc = makeWindow(r, "Document", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        // The macro acts on its own window: the step dispatches the macro's
        // messages while it waits for its input to be taken.
        ScriptedUser steps(m);
        steps.click(doc, 20, 20);
        steps.type("x");
        EXPECT_EQ(joined(r.log), "doc:WM_LBUTTONUP(20,20)@macro doc:WM_CHAR(120)@macro");
        // The total of exactly 1000 also shows that the click and the typing before it used no
        // virtual time.
        steps.sleep(1000);
        EXPECT_EQ(m.clock().elapsed(), 1000u) << "a pause of the macro moves virtual time too";
        DestroyWindow(doc);
    });
}
