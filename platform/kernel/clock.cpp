/*
 * Runs callbacks on virtual time: schedule and cancel keep the queue and the id-to-due index in
 * step, and advanceTo moves time from event to event.
 */
#include "platform/kernel/clock.h"

namespace platform {

EventId Clock::schedule(uint32_t delayMs, std::function<void()> fn, std::string what)
{
    EventId id = nextId_++;
    uint64_t due = elapsed_ + delayMs;
    events_.emplace(std::make_pair(due, id), Event{std::move(fn), std::move(what)});
    dueOf_[id] = due;
    return id;
}

void Clock::cancel(EventId id)
{
    auto it = dueOf_.find(id);
    if (it == dueOf_.end())
        return;
    // The queue's key needs the due time as well as the id.
    events_.erase({it->second, id});
    dueOf_.erase(it);
}

std::optional<uint64_t> Clock::nextDue() const
{
    if (events_.empty())
        return std::nullopt;
    return events_.begin()->first.first;
}

void Clock::advanceTo(uint64_t target)
{
    while (!events_.empty() && events_.begin()->first.first <= target) {
        auto it = events_.begin();
        uint64_t due = it->first.first;
        if (due > elapsed_) {
            now_ += static_cast<uint32_t>(due - elapsed_);
            elapsed_ = due;
        }
        // The event leaves both maps before its callback runs, so the callback may schedule or
        // cancel; a new event due by target still runs in this loop.
        auto fn = std::move(it->second.fn);
        dueOf_.erase(it->first.second);
        events_.erase(it);
        fn();
    }
    if (target > elapsed_) {
        now_ += static_cast<uint32_t>(target - elapsed_);
        elapsed_ = target;
    }
}

}  // namespace platform
