#include "platform/kernel/ansi/blanks.h"

#include <cstring>

namespace platform::ansi {

std::string_view trimmedLeft(std::string_view text, std::string_view blanks)
{
    const auto first = text.find_first_not_of(blanks);
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string_view trimmedRight(std::string_view text, std::string_view blanks)
{
    const auto last = text.find_last_not_of(blanks);
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::string_view trimmed(std::string_view text, std::string_view blanks)
{
    return trimmedRight(trimmedLeft(text, blanks), blanks);
}

namespace {

// Moves `kept` (a view into `text`) to the start of the buffer and ends it.
void keepOnly(char* text, std::string_view kept)
{
    // An all-blank text trims to an empty view with no data to move from.
    if (!kept.empty())
        std::memmove(text, kept.data(), kept.size());
    text[kept.size()] = '\0';
}

}  // namespace

void trimInPlace(char* text, std::string_view blanks)
{
    if (text != nullptr)
        keepOnly(text, trimmed(text, blanks));
}

void trimLeftInPlace(char* text, std::string_view blanks)
{
    if (text != nullptr)
        keepOnly(text, trimmedLeft(text, blanks));
}

void trimRightInPlace(char* text, std::string_view blanks)
{
    if (text != nullptr)
        keepOnly(text, trimmedRight(text, blanks));
}

}  // namespace platform::ansi
