/*
 * Turns stored text and list entries into positions and sources, and back. Positions are written
 * as one line of three numbers and read back as the same three while they fit in 16 bits. In an
 * entry the first tab ends the source, and a blank counts only when there is no tab. None of the
 * functions keeps state.
 */
#include "core/dialogs/catalogue/catalogue_rules.h"

#include "core/text/format_text.h"

#include <cstdint>
#include <limits>

namespace core::catalogue {

namespace {

// atoi's reading of a part, kept within a 16-bit int.
int leadingNumber(const std::string& part)
{
    size_t at = 0;
    bool negative = false;
    if (at < part.size() && (part[at] == '-' || part[at] == '+')) {
        negative = part[at] == '-';
        ++at;
    }
    long value = 0;
    constexpr long kLargest = std::numeric_limits<int16_t>::max();
    // Once value passes the limit, further digits are skipped without being added, so it never
    // exceeds 327679 and cannot overflow: 99999999999 stops at 99999 and then becomes 32767.
    for (; at < part.size() && part[at] >= '0' && part[at] <= '9'; ++at)
        if (value <= kLargest)
            value = value * 10 + (part[at] - '0');
    if (value > kLargest)
        value = negative ? kLargest + 1 : kLargest;
    return static_cast<int>(negative ? -value : value);
}

}  // namespace

std::vector<int> parseLastSelection(const std::string& stored)
{
    std::vector<int> positions;
    size_t at = 0;
    while (positions.size() < kRememberedLists) {
        at = stored.find_first_not_of(' ', at);
        if (at == std::string::npos)
            break;
        const size_t end = stored.find(' ', at);
        positions.push_back(leadingNumber(stored.substr(at, end == std::string::npos ? end : end - at)));
        // After the last part this is npos, from which the next search finds nothing and ends the
        // loop.
        at = end;
    }
    return positions;
}

std::string formatLastSelection(int typePosition, int categoryPosition, int sourcePosition)
{
    char text[32] = {};
    formatText(text, sizeof text, "%d %d %d", typePosition, categoryPosition, sourcePosition);
    return text;
}

int positionWithin(int position, int count) { return position >= 0 && position < count ? position : kNoSelection; }

std::string sourceOfEntry(const std::string& entry)
{
    const size_t tab = entry.find('\t');
    // With neither tab nor blank the length is npos, so the whole entry is kept.
    return entry.substr(0, tab != std::string::npos ? tab : entry.find(' '));
}

std::string resultForEntry(const std::string& entry)
{
    return entry.find('\t') != std::string::npos ? entry : sourceOfEntry(entry);
}

ChosenSource splitChosenSource(const std::string& chosen)
{
    const size_t tab = chosen.find('\t');
    if (tab == std::string::npos)
        return {chosen, ""};
    return {chosen.substr(0, tab), chosen.substr(tab + 1)};
}

}  // namespace core::catalogue
