/*
 * Turns the text search and the client's screen lines into helpers that count columns from 1.
 * Because no real column is 0, findColumn can use 0 for "not found". readCount works on a cleaned
 * copy of the columns it is given, and readScreenLine hands the caller a copy of the line.
 */
#include "core/client/services/screen_reading.h"

#include "core/client/client_link.h"
#include "core/text/text_helpers.h"
#include "platform/kernel/ansi/blanks.h"

#include <cstring>

namespace core {

int findColumn(const char* line, const char* text, int fromColumn)
{
    const int found = findTextFrom(fromColumn, line, text);
    return found < 0 ? 0 : found;
}

bool lineContains(const char* line, const char* text) { return findText(line, text, Anchor::Anywhere) >= 0; }

bool lineBeginsWith(const char* line, const char* text) { return findText(line, text, Anchor::AtStart) == 0; }

int readCount(const char* line, int fromColumn, int toColumn)
{
    if (!line || fromColumn < 1)
        return 0;
    const int length = static_cast<int>(std::strlen(line));
    char digits[kScreenAnswerBytes] = {};
    int kept = 0;
    for (int column = fromColumn; column < toColumn && column <= length && kept + 1 < kScreenAnswerBytes; ++column) {
        const char c = line[column - 1];
        // Dropping the commas lets "1,234" be read as 1234 instead of stopping at 1.
        if (c != ',')
            digits[kept++] = c;
    }
    const char* p = digits;
    while (*p == ' ')
        ++p;
    // The limit is tested before each step, so 99,999,999 still takes one more digit; the result
    // is at most 999,999,999, which fits a 32-bit int.
    int number = 0;
    // A count on the client's screen never comes near the limit; a longer
    // run of digits stops growing instead of overflowing.
    for (; *p >= '0' && *p <= '9' && number < 100000000; ++p)
        number = number * 10 + (*p - '0');
    return number;
}

bool readScreenLine(LibraryState& state, SessionRecord& session, int n, char (&dest)[kScreenAnswerBytes],
                    Trailing trailing)
{
    const char* line = screenLine(state, session, n);
    if (!line)
        return false;
    // The parameter is a reference to an array, so sizeof gives the whole buffer and not the size
    // of a pointer.
    copyText(dest, line, sizeof dest);
    if (trailing == Trailing::Drop)
        platform::ansi::trimRightInPlace(dest);
    return true;
}

}  // namespace core
