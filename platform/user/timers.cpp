/*
 * Keeps each timer as a record with one pending event on the machine's clock. The event only marks
 * its timer due and schedules the next one; take() later builds the WM_TIMER from that mark, so
 * ticks never pile up as messages. Records, clock events and the accounting count must change
 * together, which is why single removals go through erase().
 */
#include "platform/user/timers.h"

#include "platform/kernel/machine.h"
#include "platform/user/winuser_constants.h"

namespace platform::user {

namespace {
// Win16 timers tick with the PC timer: a shorter period still waits a tick.
UINT effectivePeriod(UINT ms) { return ms < kTimerTickMs ? kTimerTickMs : ms; }
}  // namespace

// The scheduled callbacks hold a pointer to this table, so they must be cancelled before it is
// gone.
TimerTable::~TimerTable()
{
    for (auto& [key, t] : timers_) {
        machine_.clock().cancel(t.event);
        machine_.accounting().remove(Counted::Timer);
    }
}

void TimerTable::arm(uint64_t key)
{
    Timer& t = timers_.at(key);
    // The callback keeps the key, not a reference, and looks the timer up again when it fires.
    t.event = machine_.clock().schedule(
        effectivePeriod(t.elapse),
        [this, key] {
            auto it = timers_.find(key);
            if (it == timers_.end())
                return;
            // Only the first expiry sets the time: a timer that fires at 100, 200 and 300 without
            // being taken keeps 100 and its place in line.
            if (!it->second.due) {
                it->second.due = true;
                it->second.dueSince = machine_.clock().elapsed();
            }
            arm(key);
        },
        "timer");
}

UINT TimerTable::set(HWND hwnd, UINT id, UINT elapseMs, TIMERPROC proc, HTASK task)
{
    if (hwnd == 0) {
        // Ids of timers without a window are chosen here and never 0. One
        // without a procedure either posts WM_TIMER with a null window to
        // the task that set it.
        for (;;) {
            id = nextFreeId_++;
            if (nextFreeId_ == 0)
                nextFreeId_ = 1;
            if (id != 0 && !exists(0, id))
                break;
        }
    } else {
        for (auto it = timers_.begin(); it != timers_.end(); ++it)
            if (it->second.hwnd == hwnd && it->second.id == id) {
                // Erasing invalidates the iterator, so the loop has to stop here.
                erase(it);
                break;
            }
    }
    uint64_t key = nextKey_++;
    timers_[key] = Timer{hwnd, id, elapseMs, proc, task};
    machine_.accounting().add(Counted::Timer);
    arm(key);
    // A window timer with id 0 returns 1, because 0 would mean failure.
    return hwnd == 0 ? id : (id ? id : 1);
}

void TimerTable::erase(std::map<uint64_t, Timer>::iterator it)
{
    machine_.clock().cancel(it->second.event);
    timers_.erase(it);
    machine_.accounting().remove(Counted::Timer);
}

bool TimerTable::kill(HWND hwnd, UINT id)
{
    for (auto it = timers_.begin(); it != timers_.end(); ++it)
        if (it->second.hwnd == hwnd && it->second.id == id) {
            erase(it);
            return true;
        }
    return false;
}

bool TimerTable::exists(HWND hwnd, UINT id) const
{
    for (auto& [key, t] : timers_)
        if (t.hwnd == hwnd && t.id == id)
            return true;
    return false;
}

bool TimerTable::anyDue(HTASK task, HWND filter) const
{
    for (auto& [key, t] : timers_)
        if (matches(t, task, filter))
            return true;
    return false;
}

std::optional<MSG> TimerTable::take(HTASK task, HWND filter, bool remove)
{
    // The timer that has waited longest goes first.
    Timer* pick = nullptr;
    // The strict comparison lets the timer created first win when two fell due at the same moment.
    for (auto& [key, t] : timers_)
        if (matches(t, task, filter) && (!pick || t.dueSince < pick->dueSince))
            pick = &t;
    if (!pick)
        return std::nullopt;
    if (remove)
        pick->due = false;
    MSG m{};
    m.hwnd = pick->hwnd;
    m.message = WM_TIMER;
    m.wParam = static_cast<WPARAM>(pick->id);
    m.lParam = reinterpret_cast<LPARAM>(pick->proc);
    m.time = machine_.clock().now();
    return m;
}

void TimerTable::removeOfWindow(HWND hwnd)
{
    // Timers without a window share the handle 0, so that value must not match. The iterator moves
    // on before its entry is erased.
    for (auto it = timers_.begin(); it != timers_.end();)
        if (it->second.hwnd == hwnd && hwnd != 0)
            erase(it++);
        else
            ++it;
}

void TimerTable::removeOfTask(HTASK task)
{
    for (auto it = timers_.begin(); it != timers_.end();)
        if (it->second.task == task)
            erase(it++);
        else
            ++it;
}

}  // namespace platform::user
