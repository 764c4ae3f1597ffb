/*
 * Turns a typed date into a Date and the precision it was given with. Text that begins with a
 * letter is read as month name, day and year; other text is split at slashes and hyphens, and the
 * number of groups decides what they mean. Text that fits neither form gives no value. Each piece
 * passes digitsOnly before std::stoi sees it, so the conversion can neither throw nor overflow.
 */
#include "standins/research/search_dates.h"

#include "platform/kernel/ansi/blanks.h"
#include "platform/kernel/ansi/charset.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

namespace standin::research {

namespace query {

bool digitsOnly(const std::string& s)
{
    return !s.empty() && s.size() <= 4 &&
           std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace query

namespace {

using platform::ansi::toUpperCopy;

// Takes the full name or its first three letters in either case, so "nov" gives 11; 0 means not a
// month.
int monthNumber(const std::string& name)
{
    static const char* const kNames[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                         "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
    std::string n = toUpperCopy(name);
    for (int i = 0; i < 12; ++i)
        if (n == kNames[i] || (n.size() == 3 && std::string(kNames[i]).compare(0, 3, n) == 0))
            return i + 1;
    return 0;
}

// A year of one or two digits falls in the 1900s: "66" gives 1966.
int fullYear(int y, size_t digits) { return digits <= 2 ? 1900 + y : y; }

}  // namespace

std::optional<std::pair<Date, int>> readDate(const std::string& textIn)
{
    std::string text(platform::ansi::trimmed(textIn));
    if (text.empty())
        return std::nullopt;
    if (std::isalpha(static_cast<unsigned char>(text[0]))) {
        std::string cleaned = text;
        // "Nov 24,1966" has no blank after the comma, so commas become blanks before the split.
        std::replace(cleaned.begin(), cleaned.end(), ',', ' ');
        std::istringstream in(cleaned);
        std::string month, day, year, extra;
        in >> month >> day >> year;
        if (in >> extra)
            return std::nullopt;
        int m = monthNumber(month);
        if (!m || !query::digitsOnly(day) || day.size() > 2 || year.size() != 4 || !query::digitsOnly(year))
            return std::nullopt;
        return std::make_pair(Date{std::stoi(year), m, std::stoi(day)}, 3);
    }
    std::vector<std::string> groups;
    std::string current;
    for (char c : text) {
        if (c == '/' || c == '-') {
            groups.push_back(current);
            current.clear();
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            current += c;
        } else {
            return std::nullopt;
        }
    }
    groups.push_back(current);
    // An empty group, as in "11//66", is refused here too.
    for (auto& g : groups)
        if (!query::digitsOnly(g))
            return std::nullopt;
    if (groups.size() == 1 && groups[0].size() == 4)
        return std::make_pair(Date{std::stoi(groups[0]), 0, 0}, 1);
    // "11/66" gives month 11 of 1966 with day 0 and precision 2.
    if (groups.size() == 2)
        return std::make_pair(Date{fullYear(std::stoi(groups[1]), groups[1].size()), std::stoi(groups[0]), 0}, 2);
    if (groups.size() == 3)
        return std::make_pair(
            Date{fullYear(std::stoi(groups[2]), groups[2].size()), std::stoi(groups[0]), std::stoi(groups[1])}, 3);
    return std::nullopt;
}

}  // namespace standin::research
