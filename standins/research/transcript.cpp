#include "standins/research/transcript.h"

#include "platform/kernel/ansi/charset.h"

#include <algorithm>

namespace standin::research {

namespace {
// Shorter IDs are masked where they stand as IDs, not in every text.
constexpr size_t kMinMaskedLength = 4;
}  // namespace

std::string maskedWhole(const std::string& text) { return std::string(text.size(), '*'); }

void Transcript::noteLogonId(const std::string& id)
{
    if (id.size() < kMinMaskedLength)
        return;
    if (std::none_of(ids_.begin(), ids_.end(),
                     [&](const std::string& k) { return platform::ansi::equalsNoCase(k, id); }))
        ids_.push_back(id);
}

std::string Transcript::mask(const std::string& text) const
{
    std::string out = text;
    // Stars keep the text's length: with "jdoe1" noted, "Logon JDOE1 ok" becomes "Logon ***** ok".
    for (auto& id : ids_)
        for (size_t at = platform::ansi::findNoCase(out, id); at != std::string::npos;
             at = platform::ansi::findNoCase(out, id))
            out.replace(at, id.size(), std::string(id.size(), '*'));
    return out;
}

void Transcript::add(TranscriptEntry e)
{
    e.topic = mask(e.topic);
    e.item = mask(e.item);
    e.data = mask(e.data);
    e.answer = mask(e.answer);
    e.lastTimeMs = e.timeMs;
    if (!entries_.empty() && entries_.back().sameAs(e)) {
        entries_.back().count += e.count;
        entries_.back().lastTimeMs = e.timeMs;
        pending_ = true;
        return;
    }
    flush();
    ++recorded_;
    entries_.push_back(std::move(e));
    pending_ = true;
    if (entries_.size() > kCapacity) {
        entries_.pop_front();
        ++dropped_;
    }
}

void Transcript::flush()
{
    if (pending_ && sink_ && !entries_.empty())
        sink_(entries_.back().text() + "\n");
    pending_ = false;
}

bool TranscriptEntry::sameAs(const TranscriptEntry& o) const
{
    // Only requests fold: a command sent twice is two commands.
    return kind == "request" && kind == o.kind && topic == o.topic && item == o.item && data == o.data &&
           outcome == o.outcome && answer == o.answer && scripted == o.scripted;
}

std::string TranscriptEntry::text() const
{
    std::string line = std::to_string(timeMs) + " ms  " + kind;
    if (!topic.empty())
        line += " " + topic;
    if (!item.empty())
        line += " " + item;
    if (!data.empty())
        line += " \"" + data + "\"";
    line += " -> " + outcome;
    if (!answer.empty())
        line += " \"" + answer + "\"";
    if (scripted)
        line += " (scripted)";
    if (count > 1)
        line += " (" + std::to_string(count) + " times, the last at " + std::to_string(lastTimeMs) + " ms)";
    return line;
}

std::string Transcript::text() const
{
    std::string out;
    if (dropped_)
        out += "(" + std::to_string(dropped_) + " earlier entries dropped from memory; --transcript FILE keeps all)\n";
    for (auto& e : entries_)
        out += e.text() + "\n";
    return out;
}

}  // namespace standin::research
