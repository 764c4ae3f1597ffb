// The baton: exactly one task of a machine runs at a time.
//
// A task gives the baton away only where a Win16 task yields: GetMessage and
// WaitMessage (TaskState::Message), a PeekMessage that finds nothing and
// Yield (TaskState::Poll), and waits for a condition such as a SendMessage
// reply or a DDE answer (TaskState::Event). The next task is chosen in a
// fixed order (creation order, round robin from the current task), so every
// run is repeatable.
//
// Virtual time: when no task can run, the clock jumps to the next scheduled
// event or wait deadline. A polling task runs again once nobody else can; if
// it looked at the clock since its last poll (a loop with its own
// GetTickCount deadline) or something is scheduled, the clock first moves one
// timer tick, so such deadlines arrive. A pure busy loop that watches nothing
// costs no virtual time, which keeps long computations (formatting a large
// file while pumping messages) from aging the machine.
//
// When every task waits and nothing is due, the run stops with a deadlock
// report; the same happens when the virtual time of a run passes its ceiling.
//
// How tasks are carried: each task has a stack of its own (task_context.h),
// and all of a machine's tasks run on the one OS thread that called run().
// Handing the baton over is a switch of stacks in user space, a few saved
// registers, where it used to wake another OS thread through a semaphore;
// a DDE transaction, which hands the baton to the server and back, costs
// two such switches and no system call. The Win16 model is unchanged by it:
// a task still runs straight until it waits, only one runs at a time, the
// order is the fixed one above, and code may wait deep inside a modal loop
// or a Lua coroutine of its task. The owning thread is a context of its
// own: run() switches from it to the first task and returns when a task
// hands the baton back (the main task ended, or the run stopped).
//
// A task that ends is dropped at the next hand-over: its thread is joined
// and its handle goes back to the machine, so a long run of sessions keeps
// neither threads nor records of the programs and users that came and went.
// A Task& is therefore valid only while the task runs; keep its HTASK and
// ask find() after it may have ended.
#pragma once

#include "platform/kernel/clock.h"
#include "platform/kernel/task.h"

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Machine;

class Scheduler {
public:
    explicit Scheduler(Machine& machine);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // A new task, runnable; it first runs when the baton reaches it.
    Task& spawn(HTASK handle, std::string name, std::function<void()> entry);

    // Runs `entry` as the machine's main task and drives the machine until
    // it returns. Throws DeadlockError or TaskFailure when the run stops
    // early. Called from the thread that owns the machine.
    void run(HTASK handle, std::string name, std::function<void()> entry);

    // Gives the baton away until `ready` holds (or the deadline, in the
    // clock's elapsed terms, passes). `what` names the wait in reports.
    void wait(TaskState kind, std::string what, std::function<bool()> ready,
              std::optional<uint64_t> deadline = std::nullopt);
    // Runs `work` on `target`'s stack, as a cross-task SendMessage does: the
    // work waits in the target's inbox until the target yields (any wait
    // takes incoming work first), and the caller waits until it has run.
    // On the current task it runs at once. False when the target ended
    // before the work could run.
    bool callIn(Task& target, std::function<void()> work, const std::string& what);
    // Queues work for `target` without waiting for it (a posted callback).
    void post(Task& target, std::function<void()> work);
    // Runs the current task's incoming work; true if any ran.
    bool runIncoming();
    bool hasIncoming(const Task& t) const { return !t.inbox_.empty(); }

    // True when a Poll wait of the current task would hand the baton
    // nowhere and move no time, so a caller may skip it (and the cost of
    // describing it).
    bool pollIsIdle() const;
    // The same for `self`, the current task, when it is the machine's only
    // task; false says only "ask pollIsIdle". Calls nothing, for a pump
    // that runs after every step of a long computation.
    bool pollIsIdleAlone(const Task& self) const
    {
        return tasks_.size() == 1 && !self.terminating_ && self.startedReading_ && self.inbox_.empty() &&
               !self.observedClock_ && !clock_.hasPending();
    }

    // Yield: let every other runnable task have a turn.
    void yield();
    // GetTickCount and friends mark the current task as watching the clock.
    void noteClockObserved();

    // Stops every task still alive, unwinding its stack. Called from the
    // owning thread, outside run().
    void terminateAll();

    std::vector<Task*> tasks() const;
    // Every task record the scheduler holds, finished ones included: a task
    // is dropped (its thread joined, its handle freed) once it has ended.
    size_t taskRecords() const { return tasks_.size(); }
    Task* find(HTASK handle) const;
    Task* current() const { return current_; }
    // How many times the baton went from one stack to another (the
    // owning thread counts as one), for the benchmarks.
    uint64_t switches() const { return switches_; }

    uint64_t ceilingMs = 24ull * 3600 * 1000;
    // Asked before the clock moves to `target` because every task waits: a
    // headline stops the run with that report (a host's idle watchdog);
    // an empty answer lets time move.
    std::function<std::string(uint64_t target)> idleCheck;

    // A limit of real time for the run (scheduler_wall_clock.cpp): a task
    // that never waits costs no virtual time, so only the wall clock ends
    // it. Checked at every wait and by wallClockLimitPassed(), which code
    // that runs long without waiting (a script interpreter) calls now and
    // then. Once passed, the run stops with the machine's report; true from
    // then on.
    void setWallClockLimit(std::chrono::steady_clock::duration limit);
    bool wallClockLimitPassed();
    // Where the wall clock is read; a test gives its own.
    std::function<std::chrono::steady_clock::time_point()> wallClock = [] { return std::chrono::steady_clock::now(); };

    // Idling: called when no task can run and virtual time is about to
    // jump from `now` to `due` (both in the clock's elapsed terms), in
    // whichever task is choosing the next. Nothing runs meanwhile, so a
    // live desktop may sleep here to pace virtual time to the wall clock;
    // it must not wait on the machine.
    void onIdle(std::function<void(uint64_t now, uint64_t due)> fn) { idle_ = std::move(fn); }

    // Listeners run in a finishing task before it goes (windows destroyed,
    // modules freed). They must not wait.
    void onTaskExit(std::function<void(Task&)> fn) { exitListeners_.push_back(std::move(fn)); }
    // What the deadlock report lists besides the tasks (the open windows).
    void setReportExtra(std::function<std::string()> fn) { reportExtra_ = std::move(fn); }

    std::string report(const std::string& headline) const;

private:
    static void startTask(void* task);
    [[noreturn]] void taskMain(Task* task);
    [[noreturn]] void finish(Task* task);
    // The next task to get the baton, or null to hand it to the host.
    Task* pickNext(Task* from);
    // Drops the tasks that ended, except `keep` (the one handing over).
    void reap(const Task* keep);
    bool runnable(Task* t) const;
    bool advance(uint64_t target);
    bool idleAllows(uint64_t target);  // false: idleCheck stopped the run
    bool pollChangesNothing(const Task* self) const;
    // One hand-over of the baton; false when the wait must end now.
    bool block(Task* self, TaskState kind, const std::string& what, const std::function<bool()>& ready,
               std::optional<uint64_t> deadline);
    // Gives the baton to next (null: the owning thread) and switches to its
    // stack; returns when the baton comes back to the caller.
    void handTo(Task* next);
    void stop(std::exception_ptr error);

    Machine& machine_;
    const Clock& clock_;
    std::vector<std::unique_ptr<Task>> tasks_;
    Task* current_ = nullptr;
    Task* main_ = nullptr;
    bool mainFinished_ = false;
    std::exception_ptr stopError_;
    TaskContext host_;  // the owning thread's own stack
    std::vector<std::function<void(Task&)>> exitListeners_;
    std::function<std::string()> reportExtra_;
    std::function<void(uint64_t, uint64_t)> idle_;
    uint64_t switches_ = 0;
    std::optional<std::chrono::steady_clock::time_point> wallDeadline_;
    std::chrono::steady_clock::duration wallLimit_{};
    unsigned waitsSinceWallCheck_ = 0;
    bool wallLimitPassed_ = false;
};

}  // namespace platform
