// The research client's transcript: every DDE transaction it received and
// how it answered, in order, with every logon ID masked.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace standin::research {

struct TranscriptEntry {
    uint64_t timeMs = 0;  // virtual time the transaction arrived
    std::string kind;     // "connect", "disconnect", "request", "poke", "execute"
    std::string topic;
    std::string item;
    std::string data;       // a poke's value or an execute's command
    std::string outcome;    // "data", "nodata", "ack", "refused", "noanswer", "accepted"
    std::string answer;     // a request's answer, or why it was refused
    bool scripted = false;  // a script's handler answered
    // The same request with the same answer, one right after another (a
    // status poll while nothing happens), is one entry with a count.
    uint64_t count = 1;
    uint64_t lastTimeMs = 0;  // when the last of them arrived

    std::string text() const;  // one line
    bool sameAs(const TranscriptEntry& other) const;
};

class Transcript {
public:
    // Masks this logon ID from now on, wherever it appears.
    void noteLogonId(const std::string& id);
    std::string mask(const std::string& text) const;
    void add(TranscriptEntry entry);
    // The latest kCapacity entries; older ones are dropped and counted.
    const std::deque<TranscriptEntry>& entries() const { return entries_; }
    std::string text() const;
    // Forgets the entries so far; the logon IDs stay masked.
    void clear()
    {
        flush();
        entries_.clear();
    }
    uint64_t dropped() const { return dropped_; }
    // Entries (folded repeats counting once) recorded since the start.
    uint64_t recorded() const { return recorded_; }
    // Receives every line, whole, once it is complete: an entry's line
    // waits until the next different one arrives, or flush().
    void setSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }
    void flush();

    static constexpr size_t kCapacity = 5000;

private:
    std::vector<std::string> ids_;
    std::deque<TranscriptEntry> entries_;
    uint64_t dropped_ = 0;
    uint64_t recorded_ = 0;
    std::function<void(const std::string&)> sink_;
    bool pending_ = false;  // the last entry's line is not yet in the sink
};

std::string maskedWhole(const std::string& text);

}  // namespace standin::research
