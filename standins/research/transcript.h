// The research client's transcript: every DDE transaction it received and
// how it answered, in order, with every logon ID masked.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace standin::research {

struct TranscriptEntry {
    uint64_t timeMs = 0;  // virtual time the transaction arrived
    std::string kind;     // "connect", "disconnect", "request", "poke", "execute"
    std::string topic;
    std::string item;
    std::string data;     // a poke's value or an execute's command
    std::string outcome;  // "data", "nodata", "ack", "refused", "noanswer", "accepted"
    std::string answer;   // a request's answer, or why it was refused
    bool scripted = false;  // a script's handler answered

    std::string text() const;  // one line
};

class Transcript {
public:
    // Masks this logon ID from now on, wherever it appears.
    void noteLogonId(const std::string& id);
    std::string mask(const std::string& text) const;
    void add(TranscriptEntry entry);
    const std::vector<TranscriptEntry>& entries() const { return entries_; }
    std::string text() const;
    // Forgets the entries so far; the logon IDs stay masked.
    void clear() { entries_.clear(); }

private:
    std::vector<std::string> ids_;
    std::vector<TranscriptEntry> entries_;
};

std::string maskedWhole(const std::string& text);

}  // namespace standin::research
