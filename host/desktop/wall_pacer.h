// Virtual time paced to the wall clock for a person at the desktop: when
// every task waits and the clock would jump to `target`, the pacer sleeps
// until the wall clock has caught up (`speed` times faster than real).
// When the machine falls behind (a long computation that moved no time),
// the pacer takes the late moment as the new start instead of rushing the
// clock to catch up, so timers never fire in a burst.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace host {

class WallPacer {
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;
    using SleepUntil = std::function<void(Clock::time_point)>;

    WallPacer(double speed, uint64_t virtualStart, Now now, SleepUntil sleepUntil);

    // The wall moment virtual time `target` is due.
    Clock::time_point wallTimeOf(uint64_t target) const;
    // Sleeps until `target` is due (the scheduler's pacer hook).
    void paceTo(uint64_t target);

    // How far behind the wall clock the machine may fall before the pacer
    // starts afresh.
    static constexpr std::chrono::milliseconds kMostBehind{250};

private:
    double speed_;
    uint64_t virtualStart_;
    Clock::time_point wallStart_;
    Now now_;
    SleepUntil sleepUntil_;
};

}  // namespace host
