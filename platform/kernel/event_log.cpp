/*
 * Records events with secrets blanked out and turns an event into a line of text. Field values are
 * masked first; then the sink gets the event and the log stores it, so both see the same text. The
 * kind is left unmasked.
 */
#include "platform/kernel/event_log.h"

#include "platform/kernel/ansi/charset.h"

#include <algorithm>

namespace platform {

namespace {
// Shorter texts would mask ordinary words; secrets are at least this long.
constexpr size_t kMinSecretLength = 4;
}  // namespace

void EventLog::addSecret(const std::string& secret)
{
    if (secret.size() < kMinSecretLength)
        return;
    // A secret that differs from a known one just in case is not added again, since the search in
    // masked ignores case.
    if (std::none_of(secrets_.begin(), secrets_.end(),
                     [&](const std::string& s) { return ansi::equalsNoCase(s, secret); }))
        secrets_.push_back(secret);
}

std::string EventLog::masked(std::string text) const
{
    // Asterisks match the secret in length: with the secret AB12, "id ab12" becomes "id ****".
    for (auto& secret : secrets_)
        for (size_t at = ansi::findNoCase(text, secret); at != std::string::npos; at = ansi::findNoCase(text, secret))
            text.replace(at, secret.size(), secret.size(), '*');
    return text;
}

void EventLog::record(LoggedEvent e)
{
    if (!secrets_.empty())
        for (auto& field : e.fields)
            field.second = masked(std::move(field.second));
    ++recorded_;
    if (sink_)
        sink_(e);
    events_.push_back(std::move(e));
    if (events_.size() > kCapacity) {
        events_.pop_front();
        ++dropped_;
    }
}

std::string eventLine(const LoggedEvent& e)
{
    std::string line = e.kind;
    for (auto& [k, v] : e.fields) {
        line += " " + k + "=\"";
        // One event a line: line ends and quotes inside a value are escaped.
        for (char c : v)
            line += c == '\r'   ? std::string("\\r")
                    : c == '\n' ? std::string("\\n")
                    : c == '"'  ? std::string("\\\"")
                                : std::string(1, c);
        line += "\"";
    }
    return line;
}

}  // namespace platform
