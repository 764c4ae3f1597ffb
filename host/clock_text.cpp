#include "host/clock_text.h"

#include <cctype>
#include <ctime>

namespace host {

namespace {

bool isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m)
{
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeapYear(y) ? 29 : kDays[m - 1];
}

// `width` decimal digits at `at`, nothing else (no sign, no blank).
bool digitsAt(const std::string& text, size_t at, size_t width, int& value)
{
    value = 0;
    for (size_t i = at; i < at + width; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

std::optional<int64_t> parseClockText(const std::string& text)
{
    // "YYYY-MM-DD HH:MM:SS", every field its exact number of digits.
    constexpr const char* kShape = "dddd-dd-dd dd:dd:dd";
    if (text.size() != std::char_traits<char>::length(kShape))
        return std::nullopt;
    for (size_t i = 0; kShape[i]; ++i)
        if (kShape[i] != 'd' && text[i] != kShape[i])
            return std::nullopt;
    int y, mo, d, h, mi, se;
    if (!digitsAt(text, 0, 4, y) || !digitsAt(text, 5, 2, mo) || !digitsAt(text, 8, 2, d) ||
        !digitsAt(text, 11, 2, h) || !digitsAt(text, 14, 2, mi) || !digitsAt(text, 17, 2, se))
        return std::nullopt;
    // The clock counts seconds from 1970, as the DOS clock's dates begin after it.
    constexpr int kFirstYear = 1970;
    if (y < kFirstYear || mo < 1 || mo > 12 || d < 1 || d > daysInMonth(y, mo) || h > 23 || mi > 59 || se > 59)
        return std::nullopt;
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = se;
    return static_cast<int64_t>(timegm(&tm));
}

}  // namespace host
