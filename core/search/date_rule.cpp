/*
 * Decides whether the text of a date field has one of the accepted forms, without converting it to
 * a date. The field is cut and stripped, then sent to one of three checks: a leading letter means
 * the month form, no separator means a year alone, and one or two separators mean the numeric
 * form. The checks rely on this order, because the numeric one indexes a table by the number of
 * separators seen. The dialog check applies the result to the fields shown and turns a failure
 * into a notice.
 */
#include "core/search/date_rule.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/search/private/bounded_text.h"
#include "core/search/search_strings.h"
#include "platform/kernel/ansi/blanks.h"

namespace core::search {

namespace {

constexpr std::size_t kDateFieldChars = 32;
constexpr std::size_t kYearOnlyChars = 4;
constexpr std::size_t kMaxSeparators = 2;
constexpr std::size_t kMonthAbbreviationChars = 3;
constexpr std::array<std::size_t, 3> kMaxGroupDigits = {2, 2, 4};

constexpr std::array<std::string_view, 12> kMonthAbbreviations = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                                  "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};

bool isSeparator(char c) { return c == '/' || c == '-'; }

// True for an empty text as well, so callers check the length themselves.
bool allDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), detail::isDigit); }

// A year alone: its leading digits must read as a number other than 0, so
// "0000" is refused and "19ab" passes.
bool isYearOnly(std::string_view text)
{
    if (text.size() != kYearOnlyChars) {
        return false;
    }
    const std::size_t digits = std::find_if_not(text.begin(), text.end(), detail::isDigit) - text.begin();
    return text.substr(0, digits).find_first_not_of('0') != std::string_view::npos;
}

bool isNumericDate(std::string_view text)
{
    std::size_t group = 0;
    std::size_t groupDigits = 0;
    for (const char c : text) {
        if (isSeparator(c)) {
            ++group;
            groupDigits = 0;
            continue;
        }
        if (!detail::isDigit(c)) {
            return false;
        }
        // The index stays within the table because the caller has already refused more than two
        // separators. The limits go by position, not by meaning: "11/24/1966" passes, but
        // "11/1966" fails at its third digit after the slash, since the second group may hold two.
        if (++groupDigits > kMaxGroupDigits[group]) {
            return false;
        }
    }
    return true;
}

// Blanks separate tokens; a comma ends a token and is one of its own.
std::vector<std::string_view> monthFormTokens(std::string_view text)
{
    std::vector<std::string_view> tokens;
    std::size_t start = 0;
    auto endToken = [&](std::size_t end) {
        // Skips empty tokens, so repeated blanks or a blank after the comma add nothing. "Nov
        // 24,1966" and "Nov  24 , 1966" both give "Nov", "24", "," and "1966".
        if (end > start) {
            tokens.push_back(text.substr(start, end - start));
        }
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') {
            endToken(i);
            start = i + 1;
        } else if (text[i] == ',') {
            endToken(i);
            tokens.push_back(text.substr(i, 1));
            start = i + 1;
        }
    }
    endToken(text.size());
    return tokens;
}

bool isMonthName(std::string_view token)
{
    // The length picks the table: three characters are compared with the abbreviations, any other
    // length with the full names. "Sept" and "Nov." therefore match nothing.
    const auto& names = token.size() == kMonthAbbreviationChars ? kMonthAbbreviations : kMonthNames;
    return std::any_of(names.begin(), names.end(),
                       [&](std::string_view name) { return detail::equalsIgnoringCase(token, name); });
}

bool isMonthForm(std::string_view text)
{
    const std::vector<std::string_view> tokens = monthFormTokens(text);
    // Must precede the indexing below, which reads tokens 0 to 3.
    if (tokens.size() != 4) {
        return false;
    }
    const std::string_view day = tokens[1];
    const std::string_view year = tokens[3];
    return isMonthName(tokens[0]) && !day.empty() && day.size() <= 2 && allDigits(day) && tokens[2] == "," &&
           year.size() == 4 && allDigits(year);
}

}  // namespace

bool isValidDateText(std::string_view fieldText)
{
    const std::string_view text = platform::ansi::trimmed(detail::readField(fieldText, kDateFieldChars));
    if (text.empty()) {
        return true;
    }
    if (detail::isLetter(text.front())) {
        return isMonthForm(text);
    }
    const std::size_t separators = std::count_if(text.begin(), text.end(), isSeparator);
    if (separators > kMaxSeparators) {
        return false;
    }
    if (separators == 0) {
        return isYearOnly(text);
    }
    return isNumericDate(text);
}

SearchStepResult checkDateFields(const SearchFields& fields)
{
    const DateFieldsShown shown = dateFieldsShown(fields.dateChoice);
    // A hidden field counts as valid, so a leftover text in it cannot block the search.
    const bool firstValid = !shown.first || isValidDateText(fields.firstDate);
    const bool secondValid = !shown.second || isValidDateText(fields.secondDate);
    if (firstValid && secondValid) {
        return SearchStepResult::pass();
    }
    return SearchStepResult::fail({string_id::kDateFormats, NoticePlace::ErrorBox, control_id::kFirstDate});
}

}  // namespace core::search
