// The run's limit of real time.
#include "platform/kernel/errors.h"
#include "platform/kernel/scheduler.h"

namespace platform {

// Turns a real-time limit into a fixed deadline read from wallClock, so a replacement clock must
// be in place first; the check then latches the first overrun and stops the run once.
void Scheduler::setWallClockLimit(std::chrono::steady_clock::duration limit)
{
    wallLimit_ = limit;
    wallDeadline_ = wallClock() + limit;
    wallLimitPassed_ = false;
}

bool Scheduler::wallClockLimitPassed()
{
    if (wallLimitPassed_)
        return true;
    if (!wallDeadline_ || wallClock() < *wallDeadline_)
        return false;
    // Set before stop() so later calls return early and build no second report.
    wallLimitPassed_ = true;
    auto seconds = std::chrono::duration<double>(wallLimit_).count();
    std::string shown = std::to_string(seconds);
    // to_string gives six decimals: 2.5 s goes from "2.500000" to "2.5", and 10 s from "10.000000"
    // to "10.", whose dot goes next; the dot protects the zeros of whole numbers.
    shown.erase(shown.find_last_not_of('0') + 1);
    if (shown.back() == '.')
        shown.pop_back();
    stop(std::make_exception_ptr(DeadlockError(report("time limit of " + shown + " s of real time reached"))));
    return true;
}

}  // namespace platform
