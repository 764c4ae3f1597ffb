/*
 * Runs small sets of tasks on a machine whose clock is virtual and checks who runs when and how
 * far time moves. Tasks hand over only when they yield or wait. When none can go on, the clock
 * jumps to the next due time, and if there is none the run ends with a deadlock report. Loops that
 * keep running are held by other limits: a ceiling on virtual time, a limit of real time and an
 * idle check the test supplies.
 */
#include "platform/kernel/errors.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace {

// A wait as GetMessage makes it, until the flag is set.
void waitForFlag(Machine& m, const bool& flag, const char* what)
{
    // Has no due time, so if nothing can set the flag the wait ends only with the run.
    m.scheduler().wait(TaskState::Message, what, [&] { return flag; });
}

}  // namespace

TEST(Scheduler, SixtySecondWaitCostsNoRealTime)
{
    Machine m;
    auto start = std::chrono::steady_clock::now();
    uint64_t elapsed = 0;
    m.run("main", [&] {
        Scheduler& s = m.scheduler();
        // The condition cannot come true, so only the due time ends the wait. It is a point on the
        // machine's clock, hence the sum with the time elapsed.
        s.wait(
            TaskState::Event, "answer", [] { return false; }, m.clock().elapsed() + 60000);
        elapsed = m.clock().elapsed();
    });
    EXPECT_EQ(elapsed, 60000u);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(Scheduler, IdlingIsAnnouncedBeforeEachJumpOfTime)
{
    Machine m;
    std::vector<std::pair<uint64_t, uint64_t>> idles;
    m.scheduler().onIdle([&](uint64_t now, uint64_t due) { idles.emplace_back(now, due); });
    m.run("main", [&] {
        bool answered = false;
        m.startTask("peer", [&] {
            m.scheduler().wait(
                TaskState::Event, "pause", [] { return false; }, m.clock().elapsed() + 250);
            answered = true;
        });
        m.scheduler().wait(
            TaskState::Event, "answer", [&] { return answered; }, m.clock().elapsed() + 60000);
    });
    // Of the two due times, 250 and 60000, the nearer is taken. The peer then sets the flag and
    // main goes on without a second jump.
    EXPECT_EQ(idles, (std::vector<std::pair<uint64_t, uint64_t>>{{0, 250}})) << "the answer came before its time-out";
}

TEST(Scheduler, PollingLoopWithItsOwnDeadlineSeesTimePass)
{
    Machine m;
    DWORD waited = 0;
    int polls = 0;
    m.run("main", [&] {
        DWORD start = GetTickCount();
        // Reading the tick count between yields is what makes time pass; compare the next test,
        // which only yields.
        while (GetTickCount() - start < 5000) {
            Yield();
            ++polls;
        }
        waited = GetTickCount() - start;
    });
    EXPECT_GE(waited, 5000u);
    EXPECT_LT(waited, 5000u + kTimerTickMs);
    // Time moves one timer tick per poll, so this is 5000 divided by the tick and rounded up. A
    // tick of 55, say, would give 5054 / 55 = 91 polls.
    EXPECT_EQ(polls, static_cast<int>((5000 + kTimerTickMs - 1) / kTimerTickMs));
}

TEST(Scheduler, BusyLoopThatWatchesNothingAgesNothing)
{
    Machine m;
    // Starts at 1 so that the 0 expected below must have been stored by the run.
    uint64_t elapsed = 1;
    m.run("main", [&] {
        for (int i = 0; i < 10000; ++i)
            Yield();
        elapsed = m.clock().elapsed();
    });
    EXPECT_EQ(elapsed, 0u);
}

TEST(Scheduler, ABusyLoopIsStoppedByTheLimitOfRealTimeWithTheReport)
{
    // The wall clock is the test's: each reading is a second later, so the
    // limit passes without a second of real time going by.
    Machine m;
    auto start = std::chrono::steady_clock::time_point{};
    int readings = 0;
    // Set before the run, so that the limit is measured from this clock's readings from the start.
    m.scheduler().wallClock = [&] { return start + std::chrono::seconds(readings++); };
    m.scheduler().setWallClockLimit(std::chrono::seconds(30));
    long loops = 0;
    std::string report;
    try {
        m.run("spinner", [&] {
            m.startTask("bystander",
                        [&] { m.scheduler().wait(TaskState::Message, "a message", [] { return false; }); });
            for (;;) {
                Yield();  // a loop that never waits for anything, watching nothing
                ++loops;
            }
        });
        // Unlike FAIL, this does not leave the function, so the tasks are still ended below.
        ADD_FAILURE() << "the loop ended by itself";
    } catch (const DeadlockError& e) {
        report = e.what();
    }
    m.scheduler().terminateAll();
    EXPECT_NE(report.find("time limit of 30 s of real time reached"), std::string::npos) << report;
    EXPECT_NE(report.find("bystander"), std::string::npos) << "the report lists the tasks:\n" << report;
    // Shows that the limit struck while the loop was turning, not before it began.
    EXPECT_GT(loops, 0);
    EXPECT_EQ(m.clock().elapsed(), 0u) << "no virtual time passed";
}

TEST(Scheduler, TasksTakeTurnsInAFixedOrder)
{
    // Builds a new machine for each call, so that two runs can be compared from the same starting
    // point.
    auto runOnce = [] {
        Machine m;
        std::vector<std::string> log;
        m.run("main", [&] {
            // Starting a task does not run it: main0 is logged before a0. The name is captured by
            // value because the loop variable is gone by the time the task runs.
            for (const char* name : {"a", "b"})
                m.startTask(name, [&log, name] {
                    for (int i = 0; i < 3; ++i) {
                        log.push_back(std::string(name) + std::to_string(i));
                        Yield();
                    }
                });
            // One round more than the others make: the last yield, after main3, lets a and b leave
            // their loops.
            for (int i = 0; i < 4; ++i) {
                log.push_back("main" + std::to_string(i));
                Yield();
            }
        });
        return log;
    };
    auto first = runOnce();
    EXPECT_EQ(first, runOnce());
    std::vector<std::string> expected{"main0", "a0", "b0", "main1", "a1", "b1", "main2", "a2", "b2", "main3"};
    EXPECT_EQ(first, expected);
}

TEST(Scheduler, TimedEventsWakeWaitersInDueOrder)
{
    Machine m;
    std::vector<std::string> log;
    m.run("main", [&] {
        bool a = false, b = false;
        // Scheduled first but due last, so the order in the log can come only from the due times.
        m.clock().schedule(300, [&] {
            b = true;
            log.push_back("b@" + std::to_string(m.clock().elapsed()));
        });
        m.clock().schedule(100, [&] {
            a = true;
            log.push_back("a@" + std::to_string(m.clock().elapsed()));
        });
        waitForFlag(m, a, "a");
        waitForFlag(m, b, "b");
    });
    EXPECT_EQ(log, (std::vector<std::string>{"a@100", "b@300"}));
}

TEST(Scheduler, DeadlockReportNamesEveryWait)
{
    Machine m;
    bool never = false;
    try {
        m.run("macro", [&] {
            m.startTask("QUIRA", [&] { waitForFlag(m, never, "GetMessage"); });
            // This wait also gives QUIRA its turn to reach its own; only then is nothing left that
            // could run.
            waitForFlag(m, never, "DDE answer");
        });
        FAIL() << "expected a deadlock";
    } catch (const DeadlockError& e) {
        std::string text = e.what();
        EXPECT_NE(text.find("deadlock"), std::string::npos) << text;
        EXPECT_NE(text.find("macro: waits for a message (DDE answer)"), std::string::npos) << text;
        EXPECT_NE(text.find("QUIRA: waits for a message (GetMessage)"), std::string::npos) << text;
    }
}

TEST(Scheduler, EndlessPollingStopsAtTheCeiling)
{
    Machine m;
    m.scheduler().ceilingMs = 10 * 60 * 1000;
    EXPECT_THROW(m.run("main",
                       [] {
                           for (;;) {
                               // The reading is needed for the ceiling to be reached, as a loop
                               // that only yields adds no virtual time.
                               GetTickCount();
                               Yield();
                           }
                       }),
                 DeadlockError);
}

TEST(Scheduler, AFailingTaskIsNamedAndTheOthersAreUnwound)
{
    // Records that a task's stack was unwound: its destructor runs only if the locals of the
    // stopped task are destroyed.
    struct Guard {
        bool* flag;
        ~Guard() { *flag = true; }
    };
    // Lives outside the block that holds the machine, because the guard may write to it as late as
    // the machine's destruction.
    bool unwound = false;
    {
        Machine m;
        bool never = false;
        try {
            m.run("main", [&] {
                m.startTask("helper", [&] {
                    Guard g{&unwound};
                    waitForFlag(m, never, "forever");
                });
                // Lets the helper create its guard and start waiting; without this turn there
                // would be nothing to unwind.
                Yield();
                throw std::runtime_error("boom");
            });
            FAIL() << "expected a failure";
        } catch (const TaskFailure& e) {
            EXPECT_NE(std::string(e.what()).find("task main failed: boom"), std::string::npos);
        }
    }
    EXPECT_TRUE(unwound);
}

TEST(Scheduler, PlatformCallsOutsideTasksAreRefused)
{
    Machine m;
    // A machine that exists is not enough: the call needs a task that is running on one.
    EXPECT_THROW(GetTickCount(), NoMachineError);
}

TEST(Scheduler, WorkSentToAnotherTaskRunsOnItsStackWhileTheSenderWaits)
{
    Machine m;
    std::vector<std::string> log;
    m.run("main", [&] {
        bool quit = false;
        Task& server = m.startTask("server", [&] {
            m.scheduler().wait(TaskState::Message, "GetMessage", [&] { return quit; });
            log.push_back("server loop ends");
        });
        Yield();  // the server reaches its message wait
        std::string ranOn;
        // Returns after the work is done, so ranOn is already set when it is logged.
        EXPECT_TRUE(m.scheduler().callIn(
            server, [&] { ranOn = Task::current()->name(); }, "SendMessage"));
        log.push_back("sent work ran on " + ranOn);
        quit = true;
        // Taken before the yield, since the server ends during it and the reference may then point
        // to a task that has been dropped.
        HTASK serverHandle = server.handle();
        Yield();
        EXPECT_EQ(m.scheduler().find(serverHandle), nullptr) << "an ended task takes no work";
    });
    EXPECT_EQ(log, (std::vector<std::string>{"sent work ran on server", "server loop ends"}));
}

TEST(Scheduler, EndedTasksAreDroppedSoLongRunsDoNotGrow)
{
    // Programs and users come and go many times in one machine: each one
    // that ended must leave no record, thread or handle for the scheduler
    // to walk at every later hand-over.
    Machine m;
    std::vector<size_t> recordsSeen;
    std::vector<HTASK> handles;
    m.run("main", [&] {
        for (int session = 0; session < 300; ++session) {
            bool done = false;
            Task& user = m.startTask("user", [&] {
                Yield();
                done = true;
            });
            // Noted while the user is still waiting for its first turn and its record is sure to
            // exist.
            handles.push_back(user.handle());
            m.scheduler().wait(TaskState::Event, "user ends", [&] { return done; });
            Yield();  // the user's last hand-over
            recordsSeen.push_back(m.scheduler().taskRecords());
        }
    });
    ASSERT_EQ(recordsSeen.size(), 300u);
    EXPECT_LE(recordsSeen.back(), 2u) << "main, and at most the user that just ended";
    // Compared with the eleventh session, when any growth at the start is over; one record kept
    // per session would make a difference of 289.
    EXPECT_EQ(recordsSeen.back(), recordsSeen[10]) << "the records stay flat over the sessions";
    EXPECT_EQ(m.scheduler().taskRecords(), 0u) << "the run ended: nothing is kept";
    // unique removes only equal neighbours, so the handles are sorted first. Fewer than 300
    // different ones means some were given out again.
    std::sort(handles.begin(), handles.end());
    EXPECT_LT(std::unique(handles.begin(), handles.end()) - handles.begin(), 300)
        << "the handles of ended tasks are used again";
}

TEST(Scheduler, AnIdleCheckStopsARunThatOnlyTimersKeepMoving)
{
    Machine m;
    uint64_t asked = 0;
    // An empty answer lets the clock move to the target; any other text stops the run and opens
    // the report.
    m.scheduler().idleCheck = [&](uint64_t target) {
        ++asked;
        return target >= 5 * 60 * 1000 ? std::string("idle: nobody answers") : std::string();
    };
    // A periodic timer: each tick schedules the next, as a program's timer does.
    std::function<void()> tick = [&] { m.clock().schedule(1000, tick, "tick"); };
    const bool answered = false;
    try {
        m.run("main", [&] {
            tick();
            waitForFlag(m, answered, "an answer nobody gives");
        });
        FAIL() << "the run went on";
    } catch (const DeadlockError& e) {
        // The 300th move would go to 300000 ms and is refused, so the clock still stands at
        // 299000.
        EXPECT_EQ(std::string(e.what()).rfind("idle: nobody answers at 299000 ms", 0), 0u) << e.what();
    }
    // 299 moves allowed and the one refused.
    EXPECT_EQ(asked, 300u) << "asked before each move of the clock";
}
