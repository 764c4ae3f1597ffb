// Handle numbers, as Win16 hands them out: small integers that are reused,
// but late, so code holding a stale handle is noticed rather than silently
// reaching a new object.
#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <stdexcept>

namespace platform {

template <typename T>
class HandleNumbers {
public:
    // first: the lowest number; step: the distance between numbers;
    // quarantine: how many freed numbers wait before one is reused.
    HandleNumbers(T first, T step, size_t quarantine) : next_(first), step_(step), quarantine_(quarantine) {}

    T allocate()
    {
        if (freed_.size() > quarantine_) {
            T h = freed_.front();
            freed_.pop_front();
            live_.insert(h);
            return h;
        }
        if (next_ == 0)
            throw std::runtime_error("handle numbers exhausted");
        T h = next_;
        next_ = static_cast<T>(next_ + step_);
        if (next_ < h)
            next_ = 0;  // wrapped: from now on only reuse
        live_.insert(h);
        return h;
    }

    bool release(T h)
    {
        if (live_.erase(h) == 0)
            return false;
        freed_.push_back(h);
        return true;
    }

    bool isLive(T h) const { return live_.count(h) != 0; }

private:
    T next_;
    T step_;
    size_t quarantine_;
    std::deque<T> freed_;
    std::set<T> live_;
};

}  // namespace platform
