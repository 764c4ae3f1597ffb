/*
 * Reads a date and time text with sscanf and turns it into UTC seconds since 1970 through timegm.
 */
#include "host/clock_text.h"

#include <cstdio>
#include <ctime>

namespace host {

std::optional<int64_t> parseClockText(const std::string& text)
{
    int y, mo, d, h, mi, se;
    char tail;
    // A character after the seconds fills tail and makes the count 7, so the text is refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &se, &tail) != 6)
        return std::nullopt;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || se > 60)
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
