#include "formatter/markers.h"

#include <cstdlib>
#include <cstring>

namespace formatter {

namespace {

// Whether `what` (which holds a character other than a blank) stands in
// the line. The search runs on the first such character, since the lines
// are mostly blanks and a blank would stop it at every word.
bool contains(std::string_view line, std::string_view what)
{
    size_t key = what.find_first_not_of(' ');
    if (line.size() < what.size())
        return false;
    const char* first = line.data() + key;
    const char* end = line.data() + (line.size() - what.size()) + key + 1;  // past the last place key can stand
    while (first < end) {
        const void* hit = std::memchr(first, what[key], static_cast<size_t>(end - first));
        if (!hit)
            return false;
        const char* at = static_cast<const char*>(hit);
        if (std::memcmp(at - key, what.data(), what.size()) == 0)
            return true;
        first = at + 1;
    }
    return false;
}

// Zero-based index from which a column "above 60" starts.
constexpr size_t kColumn61 = 60;
constexpr int kScreenWidth = 80;
constexpr int kCentringTolerance = 3;
constexpr size_t kLastHeadingColonIndex = 19;  // column 20
constexpr int kHeadingLeadInLimit = 3;

}  // namespace

size_t leadingBlanks(std::string_view line)
{
    size_t n = line.find_first_not_of(' ');
    return n == std::string_view::npos ? line.size() : n;
}

bool isPageLine(std::string_view line)
{
    size_t first = leadingBlanks(line);
    return first >= kColumn61 && line.substr(first).starts_with("PAGE");
}

bool hasPageAbove60(std::string_view line) { return line.find("PAGE", kColumn61) != std::string_view::npos; }

bool hasSeparator(std::string_view line) { return contains(line, "****----"); }
bool beginsWithSeparator(std::string_view line) { return line.starts_with("****----"); }
bool isDocumentStart(std::string_view line) { return contains(line, " LEVEL ") || contains(line, " FULL "); }
bool isDateLine(std::string_view line) { return contains(line, "DATE:"); }

bool isDateLineAtColumn11(std::string_view line)
{
    return line.size() >= 15 && leadingBlanks(line) == 10 && line.substr(10).starts_with("DATE:");
}

bool endsCitationBlock(std::string_view line) { return hasNumberOf(line) || contains(line, "CITATION: "); }
bool hasNumberOf(std::string_view line) { return contains(line, "NUMBER OF "); }

bool isClientLine(std::string_view line) { return leadingBlanks(line) == 8 && line.substr(8).starts_with("CLIENT:"); }

bool isRunningHeadLine(std::string_view line)
{
    size_t lead = leadingBlanks(line);
    if (lead == 0 || lead == line.size())
        return false;
    if (contains(line, " LEVEL ") || contains(line, " FULL ") || contains(line, "QUIRASEE"))
        return true;
    // " FOCUS" at a column above 60 with only blanks before it: the blank
    // that starts it is the last of the leading blanks.
    if (lead - 1 >= kColumn61 && line.substr(lead - 1).starts_with(" FOCUS"))
        return true;
    int rest = static_cast<int>(line.size() - lead);
    return std::abs(2 * static_cast<int>(lead) + rest - kScreenWidth) <= kCentringTolerance;
}

bool isFieldHeading(std::string_view line)
{
    size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon > kLastHeadingColonIndex)
        return false;
    size_t i = 0;
    while (i < colon && static_cast<int>(i) < kHeadingLeadInLimit &&
           (line[i] == ' ' || line[i] == '\f' || line[i] == '\n'))
        ++i;
    int hyphens = 0;
    for (; i < colon; ++i) {
        char c = line[i];
        if (c == '-')
            ++hyphens;
        else if (c < 'A' || c > 'Z')
            return false;
    }
    return hyphens <= 1;
}

bool endsSentence(std::string_view line)
{
    return !line.empty() && (line.back() == '.' || line.back() == '!' || line.back() == '?');
}

bool beginsWithThreeBlanks(std::string_view line) { return line.starts_with("   "); }
// Six blanks in a row cover one index of every remainder modulo 6, so only
// every sixth character needs a look, and a blank there one around it.
bool hasSixBlanks(std::string_view line)
{
    constexpr size_t kRun = 6;
    for (size_t i = kRun - 1; i < line.size(); i += kRun) {
        if (line[i] != ' ')
            continue;
        size_t first = i, last = i;
        while (first > 0 && line[first - 1] == ' ')
            --first;
        while (last + 1 < line.size() && line[last + 1] == ' ')
            ++last;
        if (last - first + 1 >= kRun)
            return true;
    }
    return false;
}

std::string_view withoutStarPaging(std::string_view line, char* into)
{
    size_t n = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '*') {
            into[n++] = line[i];
            continue;
        }
        while (i + 1 < line.size() && (line[i + 1] == '*' || (line[i + 1] >= '0' && line[i + 1] <= '9')))
            ++i;
    }
    return {into, n};
}

std::string withoutStarPaging(std::string_view line)
{
    std::string out(line.size(), '\0');
    out.resize(withoutStarPaging(line, out.data()).size());
    return out;
}

}  // namespace formatter
