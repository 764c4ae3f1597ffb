// Timers on virtual time. A timer belongs to its window's task (or, without
// a window, to the task that set it). When its period has passed the clock
// marks it due; the task's GetMessage or PeekMessage then makes a WM_TIMER
// from it when nothing else is waiting (low priority), and a timer that
// fell due several times before being taken still gives one message.
// A timer with a TIMERPROC carries it in lParam; DispatchMessage calls it.
#pragma once

#include "platform/kernel/clock.h"
#include "platform/user/user_types.h"

#include <map>
#include <optional>

namespace platform {
class Machine;
}

namespace platform::user {

class TimerTable {
public:
    explicit TimerTable(Machine& machine) : machine_(machine) {}
    ~TimerTable();

    // SetTimer: with a window an existing (window, id) timer is replaced and
    // the id returned; without one a new id is chosen (and the timer's
    // WM_TIMER, with a null window, goes to `task`). 0 on failure.
    UINT set(HWND hwnd, UINT id, UINT elapseMs, TIMERPROC proc, HTASK task);
    bool kill(HWND hwnd, UINT id);
    bool exists(HWND hwnd, UINT id) const;

    bool anyDue(HTASK task, HWND filter) const;
    bool empty() const { return timers_.empty(); }
    // The due timer's message; `remove` clears its due mark.
    std::optional<MSG> take(HTASK task, HWND filter, bool remove);

    void removeOfWindow(HWND hwnd);
    void removeOfTask(HTASK task);

private:
    struct Timer {
        HWND hwnd = 0;
        UINT id = 0;
        UINT elapse = 0;
        TIMERPROC proc = nullptr;
        HTASK task = 0;
        EventId event = 0;
        bool due = false;
        uint64_t dueSince = 0;
    };
    void arm(uint64_t key);
    void erase(std::map<uint64_t, Timer>::iterator it);
    bool matches(const Timer& t, HTASK task, HWND filter) const
    {
        return t.task == task && t.due && (filter == 0 || t.hwnd == filter);
    }

    Machine& machine_;
    std::map<uint64_t, Timer> timers_;  // by creation order
    uint64_t nextKey_ = 1;
    UINT nextFreeId_ = 1;
};

}  // namespace platform::user
