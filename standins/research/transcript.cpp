/*
 * Stores transactions with logon IDs starred out and renders them as text. Masking happens once,
 * as add() stores an entry, against the IDs noted by then. An ID therefore has to be noted before
 * the entries that mention it, since entries already stored are not gone over again.
 */
#include "standins/research/transcript.h"

#include "platform/kernel/ansi/charset.h"

#include <algorithm>

namespace standin::research {

namespace {
// Shorter IDs are masked where they stand as IDs, not in every text.
constexpr size_t kMinMaskedLength = 4;
}

std::string maskedWhole(const std::string& text) { return std::string(text.size(), '*'); }

void Transcript::noteLogonId(const std::string& id)
{
    if (id.size() < kMinMaskedLength)
        return;
    if (std::none_of(ids_.begin(), ids_.end(), [&](const std::string& k) { return platform::ansi::equalsNoCase(k, id); }))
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
    entries_.push_back(std::move(e));
}

std::string TranscriptEntry::text() const
{
    // Empty parts leave no gap: time 120, kind "request", topic "A", no item, outcome "data" and
    // answer "5" give: 120 ms  request A -> data "5".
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
    return line;
}

std::string Transcript::text() const
{
    std::string out;
    for (auto& e : entries_)
        out += e.text() + "\n";
    return out;
}

}  // namespace standin::research
