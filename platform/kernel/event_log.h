// The machine's event log: message boxes, beeps, help requests, program
// starts and DDE transactions, in the order they happened. Tests and
// `tessaline run` read it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct LoggedEvent {
    std::string kind;  // "msgbox", "beep", "help", "exec", "dde", ...
    std::vector<std::pair<std::string, std::string>> fields;

    std::string get(const std::string& name) const
    {
        for (auto& [k, v] : fields)
            if (k == name)
                return v;
        return {};
    }
};

// The log keeps the latest kCapacity events in memory (a long run would
// otherwise grow without bound) and counts those it dropped; a sink, when
// set, receives every event as it is recorded, so a file can hold them all.
class EventLog {
public:
    static constexpr size_t kCapacity = 10000;

    // Secrets (a logon ID, say) are never stored: every field that holds one
    // is recorded with asterisks in its place. A program that learns a
    // secret names it here before the events that carry it are recorded.
    void addSecret(const std::string& secret);
    // `text` with every secret named so far in asterisks: for everything
    // that leaves the machine (reports, answers to scripts, saved pictures).
    std::string masked(std::string text) const;
    bool hasSecrets() const { return !secrets_.empty(); }
    void record(LoggedEvent e);
    const std::deque<LoggedEvent>& events() const { return events_; }
    std::vector<LoggedEvent> ofKind(const std::string& kind) const
    {
        std::vector<LoggedEvent> out;
        for (auto& e : events_)
            if (e.kind == kind)
                out.push_back(e);
        return out;
    }
    void clear() { events_.clear(); }
    // Events that left the memory because it was full (not those cleared).
    uint64_t dropped() const { return dropped_; }
    // Every event recorded since the machine started.
    uint64_t recorded() const { return recorded_; }
    void setSink(std::function<void(const LoggedEvent&)> sink) { sink_ = std::move(sink); }

private:
    std::deque<LoggedEvent> events_;
    std::vector<std::string> secrets_;
    uint64_t dropped_ = 0;
    uint64_t recorded_ = 0;
    std::function<void(const LoggedEvent&)> sink_;
};

// One line: the kind, then each field as name="value", with CR, LF and
// quotes in a value written \r, \n and \".
std::string eventLine(const LoggedEvent& e);

}  // namespace platform
