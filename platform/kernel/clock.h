// The machine's virtual clock and its queue of scheduled events.
//
// Time only moves when the scheduler moves it: when every task waits, it
// jumps to the next due event (or by one timer tick for polling tasks). So a
// 60-second time-out costs no real time, and every run is repeatable.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform {

constexpr uint32_t kTimerTickMs = 55;    // the PC timer's resolution
constexpr uint32_t kBootTickMs = 60000;  // GetTickCount starts a minute after "boot"

using EventId = uint64_t;

class Clock {
public:
    // Milliseconds since the machine was made (plus kBootTickMs).
    uint32_t now() const { return now_; }
    // Virtual milliseconds elapsed since the machine was made.
    uint64_t elapsed() const { return elapsed_; }

    // Calls fn when the clock reaches now()+delayMs. Callbacks run inside the
    // scheduler and must not wait; they mark things due (post a message, set
    // a flag) for tasks to pick up.
    EventId schedule(uint32_t delayMs, std::function<void()> fn, std::string what = {});
    void cancel(EventId id);
    std::optional<uint64_t> nextDue() const;  // in elapsed() terms
    bool hasPending() const { return !events_.empty(); }

    // Moves the clock to `target` (elapsed terms) and runs what fell due,
    // in order of due time, then of scheduling.
    void advanceTo(uint64_t target);

    // Seconds since 1970 for the clock of day.
    int64_t timeOfDay() const { return dayBase_ + static_cast<int64_t>(elapsed_ / 1000); }
    void setTimeOfDay(int64_t secondsSince1970) { dayBase_ = secondsSince1970 - static_cast<int64_t>(elapsed_ / 1000); }

private:
    struct Event {
        std::function<void()> fn;
        std::string what;
    };
    uint32_t now_ = kBootTickMs;
    uint64_t elapsed_ = 0;
    int64_t dayBase_ = 0;
    EventId nextId_ = 1;
    // Ordered by (due, id): due time first, then scheduling order.
    std::map<std::pair<uint64_t, EventId>, Event> events_;
    std::map<EventId, uint64_t> dueOf_;
};

}  // namespace platform
