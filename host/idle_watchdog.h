// The idle watchdog of `tessaline run`: a script whose step failed often
// leaves the machine waiting for a person who never comes (a modal dialog
// nobody answers, a wait without a time-out), while periodic timers keep
// the clock moving until the 24-hour ceiling. When no user is left and
// nothing has changed for 10 virtual minutes, with no task waiting for a
// time of its own (a Sleep, a wait with a time-out), the run stops with a
// report that names the window waiting for input and the last failed step.
//
// "Nothing changed" is judged from what the script could act on: which
// windows there are and their state (visible, enabled, active, focused;
// not their texts, which a periodic timer may update, such as a session
// clock), the input queue, each task's wait, the event log and the research
// client's transcript, where a repeated status poll with the same answer is
// folded into one entry and so is no change.
#pragma once

#include "platform/kernel/machine.h"

#include <cstdint>
#include <functional>
#include <string>

namespace host {

class IdleWatchdog {
public:
    static constexpr uint64_t kIdleLimitMs = 10ull * 60 * 1000;

    // `usersDone` says whether no scripted user is alive; `lastFailedStep`
    // gives the script's last failed step for the report.
    IdleWatchdog(platform::Machine& machine, std::function<bool()> usersDone,
                 std::function<std::string()> lastFailedStep);
    ~IdleWatchdog();
    IdleWatchdog(const IdleWatchdog&) = delete;
    IdleWatchdog& operator=(const IdleWatchdog&) = delete;

private:
    // The headline that stops the run before the clock moves to `target`, or "".
    std::string check(uint64_t target);
    uint64_t signature() const;
    bool someTaskWaitsForTime() const;
    std::string waitingWindow() const;

    platform::Machine& machine_;
    std::function<bool()> usersDone_;
    std::function<std::string()> lastFailedStep_;
    uint64_t lastSignature_ = 0;
    uint64_t unchangedSince_ = 0;
    uint64_t nextLook_ = 0;
};

}  // namespace host
