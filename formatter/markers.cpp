#include "formatter/markers.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

bool isPageLineInFull(std::string_view line)
{
    size_t first = leadingBlanks(line);
    return first >= kColumn61 && line.substr(first).starts_with("PAGE");
}

bool hasPageAbove60InFull(std::string_view line) { return line.find("PAGE", kColumn61) != std::string_view::npos; }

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
namespace {

// Bit i set when line[i] is a blank, for up to 64 characters.
uint64_t blankBits(const char* line, size_t count)
{
    uint64_t bits = 0;
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i blank = _mm_set1_epi8(' ');
    auto blanksAt = [&](size_t from) {
        __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + from));
        return static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, blank))));
    };
    for (; i + 16 <= count; i += 16)
        bits |= blanksAt(i) << i;
    // The last few characters from the sixteen that end the text.
    if (i < count && count >= 16)
        return bits | (blanksAt(count - 16) >> (16 - (count - i))) << i;
#endif
    for (; i < count; ++i)
        bits |= static_cast<uint64_t>(line[i] == ' ') << i;
    return bits;
}

}  // namespace

// Sixty-four characters at a time as bits, blanks set: six set bits in a
// row within them, or a run at the end of one block and the start of the
// next that make six together.
bool hasSixBlanks(std::string_view line)
{
    uint64_t previous = 0;
    for (size_t at = 0; at < line.size(); at += 64) {
        uint64_t blanks = blankBits(line.data() + at, std::min<size_t>(64, line.size() - at));
        if (std::countl_one(previous) + std::countr_one(blanks) >= 6)
            return true;
        uint64_t pairs = blanks & (blanks >> 1);
        uint64_t fours = pairs & (pairs >> 2);
        if (fours & (pairs >> 4))
            return true;
        previous = blanks;
    }
    return false;
}

std::string_view withoutStarPaging(std::string_view line, char* into)
{
    size_t n = 0;
    for (size_t i = 0; i < line.size();) {
        // The text up to the next star moves at once.
        const void* star = std::memchr(line.data() + i, '*', line.size() - i);
        size_t run = star ? static_cast<size_t>(static_cast<const char*>(star) - (line.data() + i)) : line.size() - i;
        std::memcpy(into + n, line.data() + i, run);
        n += run;
        i += run;
        if (!star)
            break;
        while (i + 1 < line.size() && (line[i + 1] == '*' || (line[i + 1] >= '0' && line[i + 1] <= '9')))
            ++i;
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
