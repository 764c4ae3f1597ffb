/*
 * Fills templates and fixed buffers under a length limit and compares text by ANSI rules. Text
 * that does not fit is cut, not reported. The buffer writers count the terminator in sizeBytes, so
 * callers pass the full array size, and appending relies on the terminator an earlier copy left.
 */
#include "core/search/private/bounded_text.h"

#include <cstring>

#include "platform/kernel/ansi/ansi.h"

namespace core::search::detail {

std::string fillTemplate(std::string_view format, std::initializer_list<std::string_view> texts, std::size_t sizeBytes)
{
    std::string out;
    if (sizeBytes == 0) {
        return out;
    }
    const std::size_t maxChars = sizeBytes - 1;
    const std::string_view* nextText = texts.begin();
    auto insertNext = [&] {
        if (nextText == texts.end()) {
            return;
        }
        // Cannot wrap below zero, because both places that grow out stop at maxChars.
        const std::size_t room = maxChars - out.size();
        out.append(nextText->substr(0, room));
        ++nextText;
    };
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '%') {
            if (out.size() < maxChars) {
                out.push_back(c);
            }
            continue;
        }
        // A "%" at the very end leaves rest empty, matches no conversion and ends the scan.
        const std::string_view rest = format.substr(i + 1);
        if (rest.starts_with("Fs") || rest.starts_with("ld")) {
            insertNext();
            i += 2;
        } else if (rest.starts_with("d")) {
            insertNext();
            i += 1;
        } else {
            i += 1;  // an unknown conversion is dropped with its "%"
        }
    }
    return out;
}

std::string_view readField(std::string_view text, std::size_t maxChars) { return text.substr(0, maxChars); }

void copyToBuffer(char* dest, std::size_t sizeBytes, std::string_view text)
{
    if (sizeBytes == 0) {
        return;
    }
    const std::size_t count = text.size() < sizeBytes - 1 ? text.size() : sizeBytes - 1;
    std::memcpy(dest, text.data(), count);
    dest[count] = '\0';
}

void appendToBuffer(char* dest, std::size_t sizeBytes, std::string_view text)
{
    // With 298 of 301 bytes used, the copy gets 3 bytes: two characters and the terminator.
    // Without a terminator in range, dest stays unchanged.
    const std::size_t used = strnlen(dest, sizeBytes);
    if (used >= sizeBytes) {
        return;
    }
    copyToBuffer(dest + used, sizeBytes - used, text);
}

void upperInPlace(char* text) { AnsiUpper(text); }

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    // lstrcmpi needs terminated strings, which a view does not promise, hence the copies.
    const std::string left(a);
    const std::string right(b);
    return lstrcmpi(left.c_str(), right.c_str()) == 0;
}

bool beginsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    return prefix.size() <= text.size() && equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool isLetter(char c) { return IsCharAlpha(c) != FALSE; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace core::search::detail
