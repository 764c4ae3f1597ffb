/*
 * Formats a date as fixed-width text, with month names from a table so that the locale has no
 * effect.
 */
#include "core/saved_search/saved_date.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace core::saved {

namespace {

constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr int kLastYear = 9999;
constexpr int kLastDay = 31;

}  // namespace

std::optional<std::string> savedSearchDate(int year, int month, int day)
{
    // Keeps the month a valid table index and the numbers within their widths.
    if (month < 1 || month > 12 || day < 1 || day > kLastDay || year < 0 || year > kLastYear) {
        return std::nullopt;
    }
    char text[kSavedDateChars + 1];
    // 3 + 1 + 2 + 1 + 4 = 11 characters and the NUL fill the buffer; year 7 gives "0007".
    std::snprintf(text, sizeof text, "%.3s %02d %04d", kMonths[month - 1].data(), day, year);
    return std::string(text);
}

}  // namespace core::saved
