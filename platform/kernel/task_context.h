// A task's own stack and the switch between stacks, on one OS thread.
//
// Every task of a machine runs on the thread that owns the machine; the
// scheduler moves from one task to the next by switching stacks, which costs
// a few saved registers instead of waking an OS thread.
//
// Traps:
// - What the C++ runtime keeps per thread for exceptions (the exceptions
//   being caught, the count of those in flight) is saved and restored with
//   each stack, so a task may wait inside a catch block or while unwinding
//   and another task may throw meanwhile.
// - A stack is mapped lazily with a guard page below it: its size costs
//   address space, and only the pages a task touches cost memory.
// - Under AddressSanitizer each switch is announced to the sanitizer, so it
//   follows the stacks and reports a fault on the right one.
#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define TESSALINE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESSALINE_ADDRESS_SANITIZER 1
#endif
#endif

namespace platform {

// The stack each task gets: as much as a thread's default, for deep modal
// dialog code and Lua with coroutines inside a task. The sanitizer's larger
// frames get more.
#if defined(TESSALINE_ADDRESS_SANITIZER)
constexpr size_t kTaskStackBytes = 32u << 20;
#else
constexpr size_t kTaskStackBytes = 8u << 20;
#endif

class TaskContext {
public:
    // The context of the thread itself (the machine's owner): it has no
    // stack of its own to map, and is saved the first time it switches away.
    TaskContext() = default;
    // A context that, when first switched to, runs start(arg) on a stack of
    // its own. start never returns: it ends by switchForGood.
    TaskContext(void (*start)(void*), void* arg, size_t stackBytes = kTaskStackBytes);
    ~TaskContext();
    TaskContext(const TaskContext&) = delete;
    TaskContext& operator=(const TaskContext&) = delete;

    // Saves the running context into `from` and resumes `to`; returns when
    // some context switches back to `from`.
    static void switchTo(TaskContext& from, TaskContext& to);
    // The same for a context that has ended: `from` is never resumed, so
    // its stack may be unmapped by whoever runs next.
    [[noreturn]] static void switchForGood(TaskContext& from, TaskContext& to);
    // Called first on a new context's stack, by the start function.
    void started();

private:
    struct ExceptionState {
        void* caught = nullptr;
        unsigned int uncaught = 0;
    };
    void arrived();
    static void startFromHalves(unsigned high, unsigned low);

    void* mapping_ = nullptr;  // the stack with its guard page; null for the thread's own
    size_t mappingBytes_ = 0;
    void* sp_ = nullptr;      // saved stack pointer (or the platform's context)
    void* native_ = nullptr;  // where the platform's context switch is used
    void (*start_)(void*) = nullptr;
    void* arg_ = nullptr;
    ExceptionState exceptions_;
    // For the sanitizer: the stack's bounds and its fake stack, and which
    // context switched to this one last.
    const void* stackBottom_ = nullptr;
    size_t stackSize_ = 0;
    void* fakeStack_ = nullptr;
    TaskContext* cameFrom_ = nullptr;
};

}  // namespace platform
