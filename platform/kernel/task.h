// A task: one running program, or the user of a script, with its own stack.
//
// Each task has a stack of its own (a TaskContext) and all of a machine's
// tasks run on the thread that owns the machine; only the task holding the
// baton runs, and it gives the baton away only at the points where a Win16
// task yields (see scheduler.h). Code in a task is therefore written
// straight, as on Windows 3.1, and may block deep inside a modal loop.
#pragma once

#include "platform/kernel/task_context.h"
#include "platform/kernel/type_key.h"
#include "platform/kernel/types.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class Machine;

enum class TaskState {
    Ready,    // runnable: new, or woken
    Running,  // holds the baton
    Message,  // waits in GetMessage/WaitMessage for its queue
    Poll,     // polled and found nothing (PeekMessage, Yield): runs again once others had their turn
    Event,    // waits for a condition (a reply, an answer, a child's start)
    Finished,
};

// Thrown inside a task's stack to unwind it when the machine stops.
struct TaskTerminated {};

class Task {
public:
    Task(Machine& machine, HTASK handle, std::string name, std::function<void()> entry)
        : machine_(machine), handle_(handle), name_(std::move(name)), entry_(std::move(entry))
    {}
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    Machine& machine() const { return machine_; }
    HTASK handle() const { return handle_; }
    const std::string& name() const { return name_; }
    TaskState state() const { return state_; }
    bool terminating() const { return terminating_; }
    bool finished() const { return state_ == TaskState::Finished; }
    // True once the task first waited for messages (WinExec returns then).
    bool startedReading() const { return startedReading_; }
    const std::string& waitingFor() const { return what_; }
    // When the task's wait ends by itself, in the clock's elapsed terms.
    std::optional<uint64_t> waitDeadline() const { return deadline_; }

    // Per-task state of other platform layers (its message queue, its
    // current directory...), made on first use and gone with the task.
    template <typename T>
    T& data()
    {
        if (void* p = data_.find(typeKey<T>()))
            return *static_cast<T*>(p);
        auto made = std::make_shared<T>();
        T* raw = made.get();
        data_.insert(typeKey<T>(), std::move(made));
        return *raw;
    }
    template <typename T>
    T* findData()
    {
        return static_cast<T*>(data_.find(typeKey<T>()));
    }

    // The task now running on this thread, or null outside the machine's
    // tasks (the owning thread between runs, another thread). Inline: every
    // platform function asks for it first.
    static Task* current() { return running_; }

private:
    friend class Scheduler;
    // Set by the scheduler at each switch of stacks.
    static inline thread_local Task* running_ = nullptr;
    Machine& machine_;
    HTASK handle_;
    std::string name_;
    std::function<void()> entry_;
    std::unique_ptr<TaskContext> context_;
    TaskState state_ = TaskState::Ready;
    std::string what_;
    // The waiting task's condition, which lives on its stack during the wait.
    const std::function<bool()>* ready_ = nullptr;
    std::optional<uint64_t> deadline_;
    bool observedClock_ = false;
    bool startedReading_ = false;
    bool terminating_ = false;
    TypeSlots data_;
    // Work other tasks sent to run on this task's stack (cross-task
    // SendMessage, DDE callbacks); it runs inside this task's next wait.
    std::deque<std::function<void()>> inbox_;
};

}  // namespace platform
