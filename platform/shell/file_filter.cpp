/*
 * Parses filter lists and compares names with DOS wildcards. The functions share no state and
 * return copies, so results outlive the text they came from. filterFromBars produces the layout
 * parseFilter reads, and splitPatterns breaks an entry's pattern text into the pieces matchesAny
 * tries one by one.
 */
#include "platform/shell/file_filter.h"

#include "platform/kernel/ansi/charset.h"

#include <cstring>

namespace platform::shell {

std::vector<FilterEntry> parseFilter(const char* filter)
{
    std::vector<FilterEntry> out;
    if (!filter)
        return out;
    const char* p = filter;
    while (*p) {
        std::string description = p;
        p += description.size() + 1;
        // An empty string marks the end of the list, so a description left without a pattern is
        // dropped.
        if (!*p)
            break;
        std::string patterns = p;
        p += patterns.size() + 1;
        out.push_back({std::move(description), std::move(patterns)});
    }
    return out;
}

std::vector<std::string> splitPatterns(std::string_view patterns)
{
    std::vector<std::string> out;
    size_t start = 0;
    // The bound includes the end of the text: "a;" yields a last empty piece at position 2, which
    // is then dropped.
    while (start <= patterns.size()) {
        size_t end = patterns.find(';', start);
        if (end == std::string_view::npos)
            end = patterns.size();
        std::string_view one = patterns.substr(start, end - start);
        while (!one.empty() && one.front() == ' ')
            one.remove_prefix(1);
        while (!one.empty() && one.back() == ' ')
            one.remove_suffix(1);
        if (!one.empty())
            out.emplace_back(one);
        start = end + 1;
    }
    return out;
}

namespace {

bool globMatch(std::string_view p, std::string_view n)
{
    // Remembers only the latest star. On a mismatch that star takes one more character and
    // matching resumes behind it: "*b" against "abb" first stops at the middle b, then retries and
    // ends on the last.
    size_t pi = 0, ni = 0, starP = std::string_view::npos, starN = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == '?' || ansi::toUpper(p[pi]) == ansi::toUpper(n[ni]))) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p[pi] == '*') {
            starP = pi++;
            starN = ni;
        } else if (starP != std::string_view::npos) {
            pi = starP + 1;
            ni = ++starN;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*')
        ++pi;
    return pi == p.size();
}

}  // namespace

// For "README" the pattern "README.*" fails as written, so it is tried again without its last dot
// and what follows.
bool matchesWildcard(std::string_view pattern, std::string_view name)
{
    if (pattern == "*.*" || pattern == "*")
        return true;
    if (globMatch(pattern, name))
        return true;
    // "NAME.*" and "*." also match a name without an extension.
    if (name.find('.') == std::string_view::npos && pattern.size() >= 2 &&
        (pattern.substr(pattern.size() - 2) == ".*" || pattern.back() == '.'))
        return globMatch(pattern.substr(0, pattern.rfind('.')), name);
    return false;
}

bool matchesAny(const std::vector<std::string>& patterns, std::string_view name)
{
    for (auto& p : patterns)
        if (matchesWildcard(p, name))
            return true;
    return false;
}

bool hasWildcards(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

std::string filterFromBars(std::string_view bars)
{
    std::string out(bars);
    for (char& c : out)
        if (c == '|')
            c = '\0';
    // Whatever the text ended with, the list ends in exactly two NULs.
    while (!out.empty() && out.back() == '\0')
        out.pop_back();
    out.append(2, '\0');
    return out;
}

}  // namespace platform::shell
