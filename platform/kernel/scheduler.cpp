#include "platform/kernel/scheduler.h"

#include "platform/kernel/errors.h"
#include "platform/kernel/machine.h"

#include <algorithm>
#include <sstream>

namespace platform {

namespace {

const char* stateName(TaskState s)
{
    switch (s) {
    case TaskState::Ready: return "ready";
    case TaskState::Running: return "running";
    case TaskState::Message: return "waits for a message";
    case TaskState::Poll: return "polls";
    case TaskState::Event: return "waits";
    case TaskState::Finished: return "finished";
    }
    return "?";
}
}  // namespace

Scheduler::Scheduler(Machine& machine) : machine_(machine), clock_(machine.clock()) {}

// The threads must have ended before the tasks are destroyed, since destroying a joinable
// std::thread ends the program.
Scheduler::~Scheduler() { terminateAll(); }

Task& Scheduler::spawn(HTASK handle, std::string name, std::function<void()> entry)
{
    auto task = std::make_unique<Task>(machine_, handle, std::move(name), std::move(entry));
    Task* t = task.get();
    t->context_ = std::make_unique<TaskContext>(&Scheduler::startTask, t);
    tasks_.push_back(std::move(task));
    machine_.accounting().add(Counted::Task);
    return *t;
}

void Scheduler::run(HTASK handle, std::string name, std::function<void()> entry)
{
    if (Task::running_)
        throw std::logic_error("Scheduler::run called from inside a task");
    stopError_ = nullptr;
    mainFinished_ = false;
    main_ = &spawn(handle, std::move(name), std::move(entry));
    // Returns once a task hands the baton back to the owning thread.
    handTo(pickNext(nullptr));
    current_ = nullptr;
    main_ = nullptr;
    reap(nullptr);
    if (stopError_)
        std::rethrow_exception(std::exchange(stopError_, nullptr));
}

void Scheduler::startTask(void* task)
{
    Task* t = static_cast<Task*>(task);
    t->context_->started();
    t->machine_.scheduler().taskMain(t);
}

void Scheduler::taskMain(Task* t)
{
    if (!t->terminating_) {
        try {
            t->entry_();
        } catch (const TaskTerminated&) {
        } catch (const DeadlockError&) {
            stop(std::current_exception());
        } catch (const std::exception& e) {
            stop(std::make_exception_ptr(TaskFailure("task " + t->name_ + " failed: " + e.what())));
        } catch (...) {
            stop(std::make_exception_ptr(TaskFailure("task " + t->name_ + " failed with an unknown exception")));
        }
    }
    // What the entry captured goes on the task's own stack, while the
    // machine is still whole around it.
    try {
        t->entry_ = nullptr;
    } catch (...) {
        stop(std::current_exception());
    }
    finish(t);
}

// The first error wins, as later ones are often its consequences.
void Scheduler::stop(std::exception_ptr error)
{
    if (!stopError_)
        stopError_ = error;
}

void Scheduler::finish(Task* t)
{
    // Later layers registered later and clean up first (windows before the
    // modules whose code they run).
    for (auto it = exitListeners_.rbegin(); it != exitListeners_.rend(); ++it) {
        try {
            (*it)(*t);
        } catch (...) {
            stop(std::current_exception());
        }
    }
    t->state_ = TaskState::Finished;
    machine_.accounting().remove(Counted::Task);
    t->data_.clear();
    if (t == main_)
        mainFinished_ = true;
    Task* next = t->terminating_ ? nullptr : pickNext(t);
    current_ = next;
    if (next)
        next->state_ = TaskState::Running;
    Task::running_ = next;
    ++switches_;
    // The stack is left for good; the next hand-over unmaps it.
    TaskContext::switchForGood(*t->context_, next ? *next->context_ : host_);
}

void Scheduler::handTo(Task* next)
{
    Task* self = Task::running_;
    current_ = next;
    if (next)
        next->state_ = TaskState::Running;
    if (next == self)
        return;
    Task::running_ = next;
    ++switches_;
    TaskContext::switchTo(self ? *self->context_ : host_, next ? *next->context_ : host_);
    // Back on this stack: whoever switched here handed the baton to us.
    Task::running_ = self;
}

bool Scheduler::runnable(Task* t) const
{
    switch (t->state_) {
    case TaskState::Ready: return true;
    case TaskState::Message:
    case TaskState::Event:
    case TaskState::Poll:
        if (!t->inbox_.empty())
            return true;
        if (t->deadline_ && machine_.clock().elapsed() >= *t->deadline_)
            return true;
        return t->ready_ && *t->ready_ && (*t->ready_)();
    default: return false;
    }
}

void Scheduler::reap(const Task* keep)
{
    // A finished task other than the one handing over has left its stack
    // for good, so the stack can go.
    auto gone = [&](const std::unique_ptr<Task>& t) {
        return t->state_ == TaskState::Finished && t.get() != keep && t.get() != current_;
    };
    if (std::none_of(tasks_.begin(), tasks_.end(), gone))
        return;
    for (auto& t : tasks_)
        if (gone(t))
            machine_.handles().release(t->handle_);
    std::erase_if(tasks_, gone);
}

Task* Scheduler::pickNext(Task* from)
{
    Clock& clock = machine_.clock();
    reap(from);
    for (;;) {
        if (mainFinished_ || stopError_)
            return nullptr;
        // Fixed order: the tasks after `from` in creation order, `from` last,
        // walked by index so that a poll allocates nothing.
        const size_t count = tasks_.size();
        size_t start = 0;
        for (size_t i = 0; i < count; ++i)
            if (tasks_[i].get() == from)
                start = i + 1;
        auto inOrder = [&](size_t k) { return tasks_[(start + k) % count].get(); };

        for (size_t k = 0; k < count; ++k)
            if (runnable(inOrder(k)))
                return inOrder(k);

        // Only pollers (if any) remain: the first in order runs again, after
        // the clock moved a tick when someone watches it.
        Task* poller = nullptr;
        for (size_t k = 0; k < count && !poller; ++k)
            if (inOrder(k)->state_ == TaskState::Poll)
                poller = inOrder(k);
        std::optional<uint64_t> due = clock.nextDue();
        for (auto& t : tasks_)
            if (t->deadline_ &&
                (t->state_ == TaskState::Message || t->state_ == TaskState::Event || t->state_ == TaskState::Poll))
                due = due ? std::min(*due, *t->deadline_) : *t->deadline_;

        if (poller) {
            bool watched = std::any_of(tasks_.begin(), tasks_.end(), [](const std::unique_ptr<Task>& t) {
                return t->state_ == TaskState::Poll && t->observedClock_;
            });
            if (watched || due) {
                uint64_t target = clock.elapsed() + kTimerTickMs;
                if (due && *due < target)
                    target = std::max(*due, clock.elapsed());
                if (target > ceilingMs) {
                    stop(std::make_exception_ptr(DeadlockError(report("virtual time ceiling reached while polling"))));
                    return nullptr;
                }
                if (!idleAllows(target) || !advance(target))
                    return nullptr;
            }
            for (auto& t : tasks_)
                t->observedClock_ = false;
            poller->state_ = TaskState::Ready;
            continue;
        }

        if (!due) {
            stop(std::make_exception_ptr(DeadlockError(report("deadlock: every task waits and nothing is due"))));
            return nullptr;
        }
        if (*due > ceilingMs) {
            stop(std::make_exception_ptr(DeadlockError(report("virtual time ceiling reached"))));
            return nullptr;
        }
        if (!idleAllows(*due) || !advance(std::max(*due, clock.elapsed())))
            return nullptr;
    }
}

bool Scheduler::idleAllows(uint64_t target)
{
    if (!idleCheck)
        return true;
    std::string headline;
    try {
        headline = idleCheck(target);
    } catch (...) {
        stop(std::current_exception());
        return false;
    }
    if (headline.empty())
        return true;
    stop(std::make_exception_ptr(DeadlockError(report(headline))));
    return false;
}

bool Scheduler::advance(uint64_t target)
{
    // Scheduled callbacks run here, in whichever task is choosing; an
    // exception from one stops the run rather than unwinding a bystander.
    try {
        if (idle_ && target > clock_.elapsed())
            idle_(clock_.elapsed(), target);
        machine_.clock().advanceTo(target);
        return true;
    } catch (...) {
        stop(std::current_exception());
        return false;
    }
}

void Scheduler::wait(TaskState kind, std::string what, std::function<bool()> ready, std::optional<uint64_t> deadline)
{
    Task* self = Task::running_;
    if (!self || &self->machine_ != &machine_)
        throw NoMachineError("a wait outside the machine's tasks");
    if (self->terminating_) {
        // Unwinding: never block again, and stop the task if we may throw.
        if (std::uncaught_exceptions() == 0)
            throw TaskTerminated{};
        return;
    }
    // Reading the clock at every wait would cost a busy pump more than the wait.
    constexpr unsigned kWaitsPerWallCheck = 64;
    if (wallDeadline_ && ++waitsSinceWallCheck_ >= kWaitsPerWallCheck) {
        waitsSinceWallCheck_ = 0;
        if (wallClockLimitPassed()) {
            // The run is over: hand the baton back to the host at once.
            block(self, kind, what, ready, deadline);
            return;
        }
    }
    if (kind == TaskState::Message || kind == TaskState::Poll)
        self->startedReading_ = true;
    if (kind == TaskState::Poll && pollChangesNothing(self))
        return;
    for (;;) {
        // Work sent by other tasks runs first, as sent messages do.
        bool ranWork = runIncoming();
        // A message already waiting is taken at once, as Win16 does; after
        // incoming work, a Poll counts as done too.
        if ((kind == TaskState::Message || kind == TaskState::Event) && ready && ready())
            return;
        if (kind == TaskState::Poll && ranWork)
            return;
        if (deadline && machine_.clock().elapsed() >= *deadline)
            return;
        if (!block(self, kind, what, ready, deadline))
            return;
    }
}

bool Scheduler::block(Task* self, TaskState kind, const std::string& what, const std::function<bool()>& ready,
                      std::optional<uint64_t> deadline)
{
    self->state_ = kind;
    self->what_ = what;
    self->ready_ = &ready;
    self->deadline_ = deadline;

    handTo(pickNext(self));
    self->ready_ = nullptr;
    self->deadline_.reset();
    self->what_.clear();
    if (self->terminating_) {
        if (std::uncaught_exceptions() == 0)
            throw TaskTerminated{};
        return false;
    }
    // Woken with incoming work only: the caller's loop runs it and waits on.
    return !self->inbox_.empty() || kind != TaskState::Poll;
}

bool Scheduler::pollIsIdle() const
{
    const Task* self = Task::running_;
    return self && !self->terminating_ && self->startedReading_ && pollChangesNothing(self);
}

bool Scheduler::pollChangesNothing(const Task* self) const
{
    // The full hand-over would find no other task to run, move no time and
    // give the baton straight back: skip it, so pumping messages in a long
    // computation stays cheap.
    if (!self->inbox_.empty() || self->observedClock_ || machine_.clock().hasPending())
        return false;
    for (auto& t : tasks_) {
        if (t.get() == self || t->state_ == TaskState::Finished)
            continue;
        // Another poller is owed a turn, and a deadline needs time to move, so either one calls
        // for the full hand-over.
        if (t->state_ == TaskState::Poll || t->deadline_ || runnable(t.get()))
            return false;
    }
    return true;
}

bool Scheduler::runIncoming()
{
    Task* self = Task::running_;
    bool ran = false;
    while (self && !self->inbox_.empty() && !self->terminating_) {
        auto work = std::move(self->inbox_.front());
        self->inbox_.pop_front();
        work();
        ran = true;
    }
    return ran;
}

// Returns without waiting; the work runs when the target next waits, and a filled inbox makes a
// waiting task runnable.
void Scheduler::post(Task& target, std::function<void()> work) { target.inbox_.push_back(std::move(work)); }

bool Scheduler::callIn(Task& target, std::function<void()> work, const std::string& what)
{
    Task* self = Task::running_;
    if (&target == self) {
        work();
        return true;
    }
    if (target.finished() || target.terminating_)
        return false;
    auto done = std::make_shared<bool>(false);
    auto error = std::make_shared<std::exception_ptr>();
    target.inbox_.push_back([work = std::move(work), done, error] {
        try {
            work();
        } catch (const TaskTerminated&) {
            *done = true;
            throw;
        } catch (...) {
            *error = std::current_exception();
        }
        *done = true;
    });
    HTASK targetHandle = target.handle_;
    wait(TaskState::Event, what, [this, done, targetHandle] { return *done || !find(targetHandle); });
    if (*error)
        std::rethrow_exception(*error);
    return *done;
}

void Scheduler::yield() { wait(TaskState::Poll, "Yield", nullptr); }

void Scheduler::noteClockObserved()
{
    if (Task::running_)
        Task::running_->observedClock_ = true;
}

void Scheduler::terminateAll()
{
    if (Task::running_)
        return;  // only the owning thread may stop the machine
    // By index: a task unwinding may still start another, which is then
    // stopped in turn.
    for (size_t i = 0; i < tasks_.size(); ++i) {
        Task* t = tasks_[i].get();
        if (t->state_ != TaskState::Finished) {
            t->terminating_ = true;
            handTo(t);
        }
    }
    current_ = nullptr;
    reap(nullptr);
}

std::vector<Task*> Scheduler::tasks() const
{
    std::vector<Task*> out;
    for (auto& t : tasks_)
        if (t->state_ != TaskState::Finished)
            out.push_back(t.get());
    return out;
}

Task* Scheduler::find(HTASK handle) const
{
    for (auto& t : tasks_)
        if (t->handle_ == handle && t->state_ != TaskState::Finished)
            return t.get();
    return nullptr;
}

// Called while the tasks are still blocked, since block() clears what_ on waking and the reasons
// for waiting would be lost.
std::string Scheduler::report(const std::string& headline) const
{
    std::ostringstream out;
    out << headline << " at " << machine_.clock().elapsed() << " ms of virtual time\n";
    out << "tasks:\n";
    for (auto& t : tasks_) {
        if (t->state_ == TaskState::Finished)
            continue;
        out << "  " << t->name_ << ": " << stateName(t->state_);
        if (!t->what_.empty())
            out << " (" << t->what_ << ")";
        out << "\n";
    }
    if (reportExtra_)
        out << reportExtra_();
    return out.str();
}

}  // namespace platform
