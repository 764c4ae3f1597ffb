/*
 * Maps virtual milliseconds to steady-clock moments from one pair of starting points and sleeps
 * until a target is due, moving both starts together when it is too late.
 */
#include "host/desktop/wall_pacer.h"

namespace host {

WallPacer::WallPacer(double speed, uint64_t virtualStart, Now now, SleepUntil sleepUntil)
    : speed_(speed > 0 ? speed : 1),
      virtualStart_(virtualStart),
      now_(std::move(now)),
      sleepUntil_(std::move(sleepUntil))
{
    wallStart_ = now_();
}

WallPacer::Clock::time_point WallPacer::wallTimeOf(uint64_t target) const
{
    // At speed 2, a target 1000 ms past the virtual start is due 500 ms after wallStart_.
    double ms = static_cast<double>(target - virtualStart_) / speed_;
    return wallStart_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(ms));
}

void WallPacer::paceTo(uint64_t target)
{
    if (target < virtualStart_)
        return;
    Clock::time_point due = wallTimeOf(target);
    Clock::time_point now = now_();
    if (now - due > kMostBehind) {
        virtualStart_ = target;
        wallStart_ = now;
        return;
    }
    if (due > now)
        sleepUntil_(due);
}

}  // namespace host
