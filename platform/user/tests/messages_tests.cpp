/*
 * Runs tasks, windows, timers and message queues on a simulated machine and checks who receives a
 * message, in which task and in what order. Windows made by makeWindow write the messages they
 * watch to a Recorder, as "window:message@task", and the tests compare those logs. Tasks hand
 * control over by yielding or waiting, so a test yields before it looks at another task's work.
 * Recorders and flags are locals of the main task that other tasks use by reference, so main waits
 * for those tasks to finish with them before it returns. After each test the fixture checks that
 * no leftovers remain.
 */
#include "platform/kernel/errors.h"
#include "platform/kernel/kernel.h"
#include "platform/user/leftovers.h"
#include "platform/user/message_pump.h"
#include "platform/user/tests/user_test_support.h"

#include <gtest/gtest.h>

using namespace usertest;
using platform::Machine;
using platform::Task;
using platform::TaskState;

namespace {

class Messages : public ::testing::Test {
protected:
    // This runs while the machine still exists, since members are destroyed after TearDown. A
    // window a test forgets to destroy therefore shows up here as text.
    void TearDown() override { EXPECT_EQ(platform::user::leftovers(m), ""); }
    Machine m;
};

}  // namespace

TEST_F(Messages, SendAcrossTasksRunsInTheReceiverWhileTheSenderWaits)
{
    m.run("main", [&] {
        registerRecorderClasses();
        Recorder server{"server", {WM_USER}, {}, {}};
        Recorder client{"client", {WM_USER + 1}, {}, {}};
        HWND clientWindow = makeWindow(client, "Client", WS_OVERLAPPED);
        Task* mainTask = Task::current();
        TaskState senderState = TaskState::Running;
        HWND serverWindow = 0;
        // The handler runs on the server task's stack but reads and writes main's locals. That
        // works because main is blocked in SendMessage and its frame stays alive. An empty
        // optional means the handler has no result of its own for that message.
        server.handler = [&](HWND, UINT msg, WPARAM w, LPARAM) -> std::optional<LRESULT> {
            if (msg != WM_USER)
                return std::nullopt;
            // Sampled here because it can be seen only during the send: once SendMessage returns,
            // main is running again.
            senderState = mainTask->state();
            EXPECT_TRUE(InSendMessage()) << "the handler knows the message came from another task";
            // A message sent back to the waiting sender runs on its stack.
            SendMessage(clientWindow, WM_USER + 1, 0, 0);
            return static_cast<LRESULT>(w * 2);
        };
        m.startTask("server", [&] {
            serverWindow = makeWindow(server, "Server", WS_OVERLAPPED);
            messageLoop();
            DestroyWindow(serverWindow);
        });
        // Starting a task does not run it at once. This yield lets the server create its window
        // and settle in its message loop; without it serverWindow would still be 0.
        Yield();
        ASSERT_NE(serverWindow, 0);
        // The result crosses back from the other task: the handler doubles 21 and the sender gets
        // 42.
        EXPECT_EQ(SendMessage(serverWindow, WM_USER, 21, 0), 42);
        EXPECT_FALSE(InSendMessage());
        EXPECT_EQ(senderState, TaskState::Event) << "the sender waits while the receiver runs the handler";
        EXPECT_EQ(joined(server.log), "server:WM_USER@server");
        // The Recorder writes "?" for WM_USER + 1. What matters is the task after the "@": it is
        // main, although the server made the call.
        EXPECT_EQ(joined(client.log), "client:?@main") << "the message sent back ran in the waiting sender";
        PostMessage(serverWindow, WM_CLOSE, 0, 0);
        // The quit goes to the task rather than to a window. It ends messageLoop, after which the
        // server task destroys its own window.
        PostAppMessage(GetWindowTask(serverWindow), WM_QUIT, 0, 0);
        DestroyWindow(clientWindow);
        // The server task still uses server and serverWindow, which live in this frame, so main
        // may not return until that window is gone.
        while (IsWindow(serverWindow))
            Yield();
    });
}

TEST_F(Messages, PostedMessagesComeInOrderAndPeekLeavesOrTakesThem)
{
    m.run("main", [&] {
        registerRecorderClasses();
        Recorder r{"w", {}, {}, {}};
        HWND w = makeWindow(r, "W", WS_OVERLAPPED);
        HWND other = makeWindow(r, "Other", WS_OVERLAPPED);
        // The queue now holds 1 for w, 2 for other and 3 for w. The calls below take them out of
        // order through filters: 2 by window, 3 by range, and 1 last.
        PostMessage(w, WM_USER + 1, 1, 0);
        PostMessage(other, WM_USER + 2, 2, 0);
        PostMessage(w, WM_USER + 3, 3, 0);
        MSG msg{};
        ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE));
        EXPECT_EQ(msg.message, WM_USER + 1);
        ASSERT_TRUE(PeekMessage(&msg, other, 0, 0, PM_REMOVE)) << "a window filter skips the others' messages";
        EXPECT_EQ(msg.message, WM_USER + 2);
        ASSERT_TRUE(PeekMessage(&msg, 0, WM_USER + 3, WM_USER + 3, PM_REMOVE)) << "a range filter";
        EXPECT_EQ(msg.message, WM_USER + 3);
        // Message 1 arrives here because the first peek used PM_NOREMOVE and left it in the queue.
        ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
        EXPECT_EQ(msg.message, WM_USER + 1);
        EXPECT_EQ(msg.hwnd, w);
        // With the three messages taken the queue is empty, and PM_NOYIELD makes the peek report
        // that without letting another task run.
        EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD));
        // The quit is requested before message 4 is posted, yet message 4 is delivered first: a
        // quit waits until the posted messages have been taken.
        PostQuitMessage(7);
        PostMessage(w, WM_USER + 4, 0, 0);
        ASSERT_TRUE(GetMessage(&msg, 0, 0, 0)) << "posted messages come before the quit";
        EXPECT_EQ(msg.message, WM_USER + 4);
        // GetMessage returns false for WM_QUIT but still fills in msg, so the exit code 7 can be
        // read from wParam.
        EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
        EXPECT_EQ(msg.message, WM_QUIT);
        EXPECT_EQ(msg.wParam, 7);
        DestroyWindow(w);
        DestroyWindow(other);
    });
}

TEST_F(Messages, APeekThatFindsNothingLetsTheOthersRun)
{
    m.run("main", [&] {
        bool ran = false;
        // The new task is ready but has not run. It sets the flag at its first turn, so the flag
        // shows exactly which peek gave up control.
        m.startTask("other", [&] { ran = true; });
        MSG msg;
        EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD));
        EXPECT_FALSE(ran) << "PM_NOYIELD keeps the baton";
        EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
        EXPECT_TRUE(ran);
    });
}

TEST_F(Messages, BroadcastReachesEveryTopLevelWindowAndNoChild)
{
    // One private message number is used for both the posted and the sent broadcast, so the counts
    // in the logs add up from 1 to 2.
    constexpr UINT kPing = WM_USER + 88;
    m.run("main", [&] {
        registerRecorderClasses();
        Recorder a{"a", {kPing}, {}, {}}, b{"b", {kPing}, {}, {}}, child{"child", {kPing}, {}, {}},
            hidden{"hidden", {kPing}, {}, {}};
        HWND wa = makeWindow(a, "A", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        HWND wc = makeWindow(child, "", WS_CHILD | WS_VISIBLE, wa, 5, 0, 0, 10, 10);
        HWND wh = makeWindow(hidden, "Hidden", WS_POPUP);
        HWND wb = 0;
        // The other task tests this flag before it asks for a message, so setting it is not enough
        // while that task is blocked in GetMessage. It also needs a message to wake it.
        bool stop = false;
        m.startTask("other", [&] {
            wb = makeWindow(b, "B", WS_OVERLAPPED);
            MSG msg;
            while (!stop && GetMessage(&msg, 0, 0, 0))
                DispatchMessage(&msg);
            DestroyWindow(wb);
        });
        // Window b must exist before the broadcast, and its task creates it during this yield.
        Yield();
        EXPECT_TRUE(PostMessage(HWND_BROADCAST, kPing, 0, 0));
        MSG msg;
        // A posted broadcast puts a message in the queue for each top-level window. Main has to
        // dispatch those for a and hidden itself; the yield after the loop lets the other task do
        // the same for b.
        while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
        Yield();
        EXPECT_EQ(a.log.size(), 1u);
        EXPECT_EQ(b.log.size(), 1u) << "another task's window";
        EXPECT_EQ(hidden.log.size(), 1u) << "a hidden top-level window";
        EXPECT_TRUE(child.log.empty()) << "children hear no broadcast";
        // A sent broadcast needs no message loop here: the counts have risen to 2 by the time it
        // returns. The window in the other task is still served by its own task, as the "@other"
        // below shows.
        SendMessage(HWND_BROADCAST, kPing, 0, 0);
        EXPECT_EQ(a.log.size(), 2u);
        EXPECT_EQ(b.log.size(), 2u);
        EXPECT_EQ(b.log.back(), "b:?@other");
        EXPECT_TRUE(child.log.empty());
        stop = true;
        // WM_NULL does nothing in the window, but it makes GetMessage return, so the loop gets to
        // test stop and end.
        PostMessage(wb, WM_NULL, 0, 0);
        DestroyWindow(wa);
        DestroyWindow(wh);
        EXPECT_FALSE(IsWindow(wc)) << "children go with their parent";
        // Window b is destroyed by its own task. Waiting for that keeps b, wb and stop alive until
        // the other task is done with them.
        while (IsWindow(wb))
            Yield();
    });
}

TEST_F(Messages, ATimerProcedureWithoutAWindowFiresOnVirtualTime)
{
    std::vector<std::string> ticks;
    m.run("main", [&] {
        // The procedure notes each call in the machine's event log.
        UINT id = SetTimer(0, 999, 250, [](HWND hwnd, UINT msg, UINT, DWORD) {
            auto& machine = platform::Machine::current();
            machine.events().record({"tick",
                                     {{"at", std::to_string(machine.clock().elapsed())},
                                      {"hwnd", std::to_string(hwnd)},
                                      {"msg", std::to_string(msg)}}});
        });
        ASSERT_NE(id, 0u);
        MSG msg;
        // The count is tested first, so the loop ends after the third tick without waiting for a
        // fourth. Each GetMessage waits for the next period to end, and dispatching the message
        // calls the procedure.
        while (m.events().ofKind("tick").size() < 3 && GetMessage(&msg, 0, 0, 0))
            DispatchMessage(&msg);
        // The timer is killed by the id SetTimer returned, not by the 999 that was asked for.
        EXPECT_TRUE(KillTimer(0, id));
        EXPECT_FALSE(KillTimer(0, id)) << "a killed timer is gone";
    });
    // The events belong to the machine and not to the task, so they can be read after run has
    // returned.
    for (auto& e : m.events().ofKind("tick")) {
        ticks.push_back(e.get("at"));
        EXPECT_EQ(e.get("hwnd"), "0");
        EXPECT_EQ(e.get("msg"), std::to_string(WM_TIMER));
    }
    // Exact times can be expected because the clock is the machine's own and does not depend on
    // how fast the test runs: three periods of 250 end at 250, 500 and 750.
    EXPECT_EQ(ticks, (std::vector<std::string>{"250", "500", "750"}));
}

TEST_F(Messages, ATimerWithNeitherWindowNorProcedurePostsToTheCallersQueue)
{
    m.run("main", [&] {
        // The id asked for is ignored: each such timer gets a new one.
        const UINT first = SetTimer(0, 7, 300, nullptr);
        const UINT second = SetTimer(0, 7, 500, nullptr);
        ASSERT_NE(first, 0u);
        ASSERT_NE(second, 0u);
        EXPECT_NE(first, second);
        // The exact 300 expected below holds because no time passes between setting the timers and
        // reading the clock here.
        const DWORD start = GetTickCount();
        MSG msg;
        ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
        EXPECT_EQ(msg.message, WM_TIMER);
        EXPECT_EQ(msg.hwnd, 0u);
        // With no window to name, wParam is the only way to tell which timer fired. lParam would
        // carry the procedure and is 0 here.
        EXPECT_EQ(msg.wParam, first);
        EXPECT_EQ(msg.lParam, 0);
        EXPECT_EQ(GetTickCount() - start, 300u);
        EXPECT_EQ(DispatchMessage(&msg), 0) << "nothing to call";
        // The second timer is due at 500 and the first one again at 600, so the next message is
        // the second's.
        ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
        EXPECT_EQ(msg.wParam, second);
        EXPECT_TRUE(KillTimer(0, first));
        EXPECT_TRUE(KillTimer(0, second));
    });
}

TEST_F(Messages, TimerMessagesAreLowPriorityAndCoalesced)
{
    m.run("main", [&] {
        registerRecorderClasses();
        Recorder r{"w", {}, {}, {}};
        HWND w = makeWindow(r, "W", WS_OVERLAPPED);
        // For a timer that belongs to a window the id asked for is kept, unlike the timers without
        // a window.
        EXPECT_EQ(SetTimer(w, 3, 100, nullptr), 3u);
        // Let the timer fall due three times without taking its message.
        m.scheduler().wait(
            TaskState::Event, "three periods", [] { return false; }, 350);
        PostMessage(w, WM_USER, 0, 0);
        MSG msg;
        // The timer fell due at 100, 200 and 300, before this message was posted. The posted
        // message still comes out first, so age does not decide between the two kinds.
        ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD));
        EXPECT_EQ(msg.message, WM_USER) << "posted messages come first";
        ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD));
        EXPECT_EQ(msg.message, WM_TIMER);
        EXPECT_EQ(msg.wParam, 3);
        // Three periods have passed, but one WM_TIMER stood for them together. The fourth period
        // ends at 400, which is 50 after the wait of 350.
        EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD)) << "one message for several periods";
        DestroyWindow(w);
        EXPECT_FALSE(KillTimer(w, 3)) << "a window's timers go with it";
    });
}

TEST_F(Messages, CreationAndDestructionSendTheirMessagesInOrder)
{
    m.run("main", [&] {
        registerRecorderClasses();
        std::vector<std::string> log;
        std::set<UINT> watch{WM_NCCREATE, WM_CREATE, WM_DESTROY, WM_NCDESTROY, WM_PARENTNOTIFY};
        Recorder parent{"parent", watch, {}, {}}, child{"child", watch, {}, {}},
            grandchild{"grandchild", watch, {}, {}};
        HWND p = makeWindow(parent, "Parent", WS_OVERLAPPED);
        HWND c = makeWindow(child, "", WS_CHILD, p, 1);
        makeWindow(grandchild, "", WS_CHILD, c, 2);
        // Two windows were created below the parent, but it hears of one: the child's creation is
        // reported to it and the grandchild's is not.
        EXPECT_EQ(joined(parent.log), "parent:WM_NCCREATE@main parent:WM_CREATE@main parent:WM_PARENTNOTIFY@main");
        // The logs are emptied so that the comparisons below see the destruction alone.
        parent.log.clear();
        child.log.clear();
        grandchild.log.clear();
        // One call takes down the whole tree. Each window gets WM_DESTROY before WM_NCDESTROY, and
        // the parent gets no WM_PARENTNOTIFY for the child that goes with it. Each window has its
        // own log, so the order between windows is not checked here.
        ASSERT_TRUE(DestroyWindow(p));
        EXPECT_EQ(joined(parent.log), "parent:WM_DESTROY@main parent:WM_NCDESTROY@main");
        EXPECT_EQ(joined(child.log), "child:WM_DESTROY@main child:WM_NCDESTROY@main");
        EXPECT_EQ(joined(grandchild.log), "grandchild:WM_DESTROY@main grandchild:WM_NCDESTROY@main");
        EXPECT_FALSE(IsWindow(c));
    });
}

TEST_F(Messages, ClassesAreFoundByNameAndInstanceAndCreationCanBeRefused)
{
    m.run("main", [&] {
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "Local";
        wc.hInstance = 0;
        EXPECT_NE(RegisterClass(&wc), 0);
        EXPECT_EQ(RegisterClass(&wc), 0) << "a second registration of the same class fails";
        wc.lpszClassName = "Shared";
        wc.style = CS_GLOBALCLASS;
        EXPECT_NE(RegisterClass(&wc), 0);
        HWND w = CreateWindow("local", "t", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr);
        ASSERT_NE(w, 0) << "names compare without regard to case";
        // The buffer starts with a longer word, so the comparison also proves that the end of the
        // string was written. The name comes back as it was registered, "Local", not as
        // CreateWindow spelled it.
        char name[32] = "marker";
        EXPECT_EQ(GetClassName(w, name, sizeof name), 5);
        EXPECT_STREQ(name, "Local");
        EXPECT_EQ(CreateWindow("NoSuchClass", "t", WS_POPUP, 0, 0, 1, 1, 0, 0, 0, nullptr), 0);
        EXPECT_FALSE(UnregisterClass("Local", 0)) << "a class with windows stays";
        // The window has to go first, since the class cannot be unregistered while a window of it
        // exists.
        DestroyWindow(w);
        EXPECT_TRUE(UnregisterClass("Local", 0));
        EXPECT_TRUE(UnregisterClass("Shared", 0));

        // A platform class is found after the program's own classes and cannot be unregistered.
        // ("button" and the other standard classes are the platform's from the start.)
        wc.lpszClassName = "gadget";
        wc.style = 0;
        EXPECT_NE(platform::user::registerPlatformClass(wc), 0);
        // A platform class name can be taken once. The repeated "gadget" fails, and so does
        // "button", which was there before the test began.
        EXPECT_EQ(platform::user::registerPlatformClass(wc), 0);
        wc.lpszClassName = "button";
        EXPECT_EQ(platform::user::registerPlatformClass(wc), 0);
        // No class was registered for instance 0x1234, so a window can be made here only if the
        // lookup goes on to the platform's classes. The upper-case name shows that case is ignored
        // there too.
        HWND b = CreateWindow("GADGET", "OK", WS_POPUP, 0, 0, 10, 10, 0, 0, 0x1234, nullptr);
        EXPECT_NE(b, 0) << "found for any instance";
        DestroyWindow(b);
        EXPECT_FALSE(UnregisterClass("gadget", 0));

        wc.style = 0;
        wc.lpszClassName = "Refuses";
        wc.lpfnWndProc = [](HWND h, UINT msg, WPARAM wp, LPARAM lp) -> LRESULT {
            // Returning -1 from WM_CREATE refuses the window. CreateWindow then returns 0 and has
            // to undo what it had already set up.
            return msg == WM_CREATE ? -1 : DefWindowProc(h, msg, wp, lp);
        };
        RegisterClass(&wc);
        EXPECT_EQ(CreateWindow("Refuses", "t", WS_POPUP, 0, 0, 1, 1, 0, 0, 0, nullptr), 0);
        // The windows made earlier in this test have been destroyed, so a live count of 0 means
        // the refused one was taken back as well.
        EXPECT_EQ(m.accounting().live(platform::Counted::Window), 0) << "a refused window is not left behind";
    });
}

TEST_F(Messages, SubclassingThroughTheWindowProcedureWord)
{
    m.run("main", [&] {
        registerRecorderClasses();
        Recorder r{"w", {WM_USER}, {}, {}};
        HWND w = makeWindow(r, "W", WS_OVERLAPPED);
        // The subclass keeps the previous procedure in the window's second extra long.
        auto subclass = +[](HWND h, UINT msg, WPARAM wp, LPARAM lp) -> LRESULT {
            if (msg == WM_USER)
                reinterpret_cast<Recorder*>(GetWindowLong(h, 0))->log.push_back("subclass");
            return CallWindowProc(reinterpret_cast<WNDPROC>(GetWindowLong(h, 4)), h, msg, wp, lp);
        };
        LONG_PTR previous = SetWindowLong(w, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(subclass));
        // This must come before the next message to the window. The subclass is already installed
        // and passes messages on through this slot.
        SetWindowLong(w, 4, previous);
        EXPECT_EQ(reinterpret_cast<WNDPROC>(previous), &CALLBACK_recording);
        EXPECT_EQ(GetWindowLong(w, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(subclass));
        SendMessage(w, WM_USER, 0, 0);
        EXPECT_EQ(joined(r.log), "subclass w:WM_USER@main") << "the subclass runs first, then the original";
        EXPECT_EQ(GetWindowLong(w, 0), reinterpret_cast<LONG_PTR>(&r)) << "a pointer in the extra bytes stays whole";
        // This overwrites part of the stored procedure pointer. From here until the original
        // procedure is put back, no message may reach the window, because the subclass would call
        // through the spoiled slot.
        SetWindowWord(w, 4, 0x1234);
        EXPECT_EQ(GetWindowWord(w, 4), 0x1234);
        EXPECT_NE(GetWindowLong(w, 4), previous) << "a word written over a pointer ends its pointer meaning";
        // A long at offset 6 needs bytes 6 to 9, but the second extra long ends at 8, so the read
        // gives 0.
        EXPECT_EQ(GetWindowLong(w, 6), 0) << "a long reaching past the extra bytes";
        // The original procedure goes back before SetWindowText, which sends the window a message.
        SetWindowLong(w, GWL_WNDPROC, previous);
        SetWindowText(w, "New title");
        // Five bytes hold four characters and the terminator, so "New title" is cut to "New " and
        // the returned length of 4 leaves the terminator out.
        char text[5] = "xxxx";
        EXPECT_EQ(GetWindowText(w, text, sizeof text), 4);
        EXPECT_STREQ(text, "New ");
        DestroyWindow(w);
    });
}

TEST_F(Messages, CallsOnAWindowThatIsGoneGetTheDocumentedResults)
{
    m.run("main", [&] {
        registerRecorderClasses();
        Recorder r{"w", {}, {}, {}};
        HWND w = makeWindow(r, "W", WS_OVERLAPPED);
        // The number in w does not change when the window goes. The calls below pass a handle that
        // was valid once and now names nothing.
        ASSERT_TRUE(DestroyWindow(w));
        EXPECT_FALSE(IsWindow(w));
        EXPECT_EQ(SendMessage(w, WM_USER, 0, 0), 0);
        EXPECT_FALSE(PostMessage(w, WM_USER, 0, 0));
        EXPECT_FALSE(DestroyWindow(w));
        EXPECT_FALSE(ShowWindow(w, SW_SHOW));
        EXPECT_EQ(SetTimer(w, 1, 100, nullptr), 0u);
        // The marker tells a buffer left untouched apart from one set to an empty string; the
        // returned 0 would be the same for both.
        char text[8] = "marker";
        EXPECT_EQ(GetWindowText(w, text, sizeof text), 0);
        EXPECT_STREQ(text, "marker") << "the buffer is left alone";
        EXPECT_EQ(GetWindowTask(w), 0);
        // Built by hand, since a message for a destroyed window can no longer be posted.
        // Dispatching it finds no procedure to call and gives 0.
        MSG msg{w, WM_USER, 0, 0, 0, {}};
        EXPECT_EQ(DispatchMessage(&msg), 0);
    });
}

TEST_F(Messages, AnEndingTaskTakesItsWindowsTimersAndHooksWithIt)
{
    m.run("main", [&] {
        registerRecorderClasses();
        Recorder r{"w", {WM_DESTROY}, {}, {}};
        m.startTask("program", [&] {
            // The task returns without destroying the window, killing the timers or removing the
            // hook. Cleaning up is left to the end of the task, and the fixture's leftover check
            // covers the timers and the hook.
            HWND w = makeWindow(r, "W", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
            SetTimer(w, 1, 100, nullptr);
            SetTimer(0, 0, 100, [](HWND, UINT, UINT, DWORD) {});
            SetWindowsHookEx(
                WH_KEYBOARD, [](int16_t, WPARAM, LPARAM) -> LRESULT { return 0; }, 0, GetCurrentTask());
        });
        // Waits until main is the only task left. The log cannot be read earlier, because
        // WM_DESTROY is sent while the other task is ending, and that task writes to r in this
        // frame.
        while (m.scheduler().tasks().size() > 1)
            Yield();
        EXPECT_EQ(joined(r.log), "w:WM_DESTROY@program") << "destroyed with its messages, in its own task";
    });
}

TEST_F(Messages, APumpHoldsAQuitUntilItsWaitIsOverAndStillDispatchesTheRest)
{
    m.run("main", [&] {
        registerRecorderClasses();
        Recorder r{"w", {WM_USER + 1}, {}, {}};
        HWND w = makeWindow(r, "W", WS_OVERLAPPED);
        // The quit is already waiting when the pump starts, so the pump meets it early in a wait
        // that still has most of its 1000 to run.
        PostQuitMessage(7);
        const DWORD start = GetTickCount();
        {
            platform::user::MessagePump pump;
            bool posted = false;
            // A polling wait: it ends only because the clock moves while
            // the quit is held back.
            while (GetTickCount() - start < 1000) {
                pump.dispatchOne();
                // The message is posted once, and only after the pump has taken the quit. Its
                // arrival in the log proves that the pump goes on dispatching afterwards.
                if (pump.quitSeen() && !posted) {
                    PostMessage(w, WM_USER + 1, 0, 0);
                    posted = true;
                }
            }
            EXPECT_TRUE(pump.quitSeen());
        }
        EXPECT_EQ(r.log.size(), 1u) << "messages after the quit are still dispatched";
        MSG msg{};
        // The inner block has ended and the pump with it, so the quit is back in the queue with
        // its exit code 7 unchanged.
        EXPECT_FALSE(GetMessage(&msg, 0, 0, 0)) << "the quit is posted again when the pump goes";
        EXPECT_EQ(msg.wParam, 7);
        PostMessage(w, WM_USER + 1, 0, 0);
        PostQuitMessage(8);
        PostMessage(w, WM_USER + 1, 0, 0);
        // Both messages are dispatched, though one was posted after the quit was requested: 1 from
        // before plus 2 makes 3. The pump is a temporary that ends with this statement, so the
        // quit is back in time for the GetMessage below.
        platform::user::MessagePump().dispatchWaiting();
        EXPECT_EQ(r.log.size(), 3u) << "what was posted before the quit comes first";
        EXPECT_FALSE(GetMessage(&msg, 0, 0, 0)) << "dispatchWaiting stops at the quit and hands it back";
        EXPECT_EQ(msg.wParam, 8);
        DestroyWindow(w);
    });
}
