/*
 * Fills a bounded buffer from a template in one pass. Plain characters are written directly, while
 * conversions take the next argument from a cursor and append it through appendText. Both ways
 * rely on dest being terminated after each step.
 */
#include "core/text/format_text.h"

#include "core/text/text_helpers.h"

#include <charconv>

namespace core {

namespace {

// Hands out the arguments in order; past the end, or for the wrong kind of
// argument, there is nothing to convert.
class ArgumentCursor {
public:
    explicit ArgumentCursor(std::span<const FormatArg> args) : args_(args) {}

    const FormatArg* next() { return index_ < args_.size() ? &args_[index_++] : nullptr; }

private:
    std::span<const FormatArg> args_;
    size_t index_ = 0;
};

// Both return the number of characters appended.
int appendNumber(char* dest, int size, const FormatArg* arg, bool wide)
{
    if (!arg || arg->kind() != FormatArg::Kind::Number)
        return 0;
    // Keeps the low word and reads it as signed: 70000 gives 4464, 65535 gives -1.
    const int32_t value = wide ? arg->number() : static_cast<int16_t>(arg->number() & 0xFFFF);
    // The longest value, "-2147483648", takes 11 characters plus the terminator.
    char digits[16];
    auto end = std::to_chars(digits, digits + sizeof digits - 1, value).ptr;
    *end = '\0';
    return appendText(dest, digits, size);
}

int appendString(char* dest, int size, const FormatArg* arg)
{
    if (!arg || arg->kind() != FormatArg::Kind::Text)
        return 0;
    return appendText(dest, arg->text(), size);
}

}  // namespace

int formatTextArgs(char* dest, int size, const char* format, std::span<const FormatArg> args)
{
    if (!dest || size <= 0)
        return 0;
    dest[0] = '\0';
    if (!format)
        return 0;
    ArgumentCursor cursor(args);
    int length = 0;
    const char* p = format;
    while (*p != '\0') {
        if (*p != '%') {
            // One byte stays free for the terminator: size 5 holds four characters.
            if (length < size - 1) {
                dest[length++] = *p;
                dest[length] = '\0';
            }
            ++p;
            continue;
        }
        ++p;  // the '%'
        if (p[0] == 'd') {
            // The argument is taken even when the buffer is full, so later conversions keep their
            // own.
            length += appendNumber(dest, size, cursor.next(), false);
            p += 1;
        } else if (p[0] == 'l' && p[1] == 'd') {
            length += appendNumber(dest, size, cursor.next(), true);
            p += 2;
        } else if (p[0] == 'F' && p[1] == 's') {
            length += appendString(dest, size, cursor.next());
            p += 2;
        } else if (p[0] != '\0') {
            // A "%" ending the format does not get here, so p stays on the terminator and the loop
            // ends.
            p += 1;  // an unknown conversion: both characters go
        }
    }
    return length;
}

}  // namespace core
