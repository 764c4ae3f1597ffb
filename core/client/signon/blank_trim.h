// Screen lines and typed IDs are compared without the blanks at their ends.
#pragma once

#include <cstring>

namespace core {

// Removes blanks at both ends of `text`, in place; a null text stays null.
inline void trimBlanks(char* text)
{
    if (text == nullptr)
        return;
    std::size_t start = 0;
    while (text[start] == ' ')
        ++start;
    std::size_t end = std::strlen(text);
    while (end > start && text[end - 1] == ' ')
        --end;
    std::memmove(text, text + start, end - start);
    text[end - start] = '\0';
}

}  // namespace core
