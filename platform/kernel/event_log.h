// The machine's event log: message boxes, beeps, help requests, program
// starts and DDE transactions, in the order they happened. Tests and
// `tessaline run` read it.
#pragma once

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

class EventLog {
public:
    // Secrets (a logon ID, say) are never stored: every field that holds one
    // is recorded with asterisks in its place. A program that learns a
    // secret names it here before the events that carry it are recorded.
    void addSecret(const std::string& secret);
    // `text` with every secret named so far in asterisks: for everything
    // that leaves the machine (reports, answers to scripts, saved pictures).
    std::string masked(std::string text) const;
    bool hasSecrets() const { return !secrets_.empty(); }
    void record(LoggedEvent e);
    const std::vector<LoggedEvent>& events() const { return events_; }
    std::vector<LoggedEvent> ofKind(const std::string& kind) const
    {
        std::vector<LoggedEvent> out;
        for (auto& e : events_)
            if (e.kind == kind)
                out.push_back(e);
        return out;
    }
    void clear() { events_.clear(); }

private:

    std::vector<LoggedEvent> events_;
    std::vector<std::string> secrets_;
};

}  // namespace platform
