#include "core/text/text_helpers.h"

#include "platform/kernel/ansi/ansi.h"

#include <cstdint>

namespace core {

namespace {

// AnsiUpper on one character: the character travels in the low byte of the
// pointer argument, and the converted one comes back the same way.
char upperChar(char c)
{
    auto in = reinterpret_cast<LPSTR>(static_cast<uintptr_t>(static_cast<unsigned char>(c)));
    return static_cast<char>(reinterpret_cast<uintptr_t>(AnsiUpper(in)) & 0xFF);
}

int textLength(const char* text) { return text ? lstrlen(text) : 0; }

bool matchesAt(const char* text, const char* pattern, int patternLength)
{
    for (int i = 0; i < patternLength; ++i)
        if (upperChar(text[i]) != upperChar(pattern[i]))
            return false;
    return true;
}

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

int copyText(char* dest, const char* src, int size)
{
    if (!dest || size <= 0)
        return 0;
    int copied = 0;
    if (src)
        while (copied < size - 1 && src[copied] != '\0') {
            dest[copied] = src[copied];
            ++copied;
        }
    dest[copied] = '\0';
    return copied;
}

int appendText(char* dest, const char* src, int size)
{
    if (!dest || size <= 0)
        return 0;
    int length = 0;
    while (length < size && dest[length] != '\0')
        ++length;
    if (length == size) {
        // No terminator inside the buffer: end it at its last byte rather
        // than read or write beyond it.
        dest[size - 1] = '\0';
        return 0;
    }
    return copyText(dest + length, src, size - length);
}

int findText(const char* text, const char* pattern, Anchor anchor)
{
    if (!text || !pattern)
        return -1;
    const int textLen = textLength(text);
    const int patternLen = textLength(pattern);
    if (patternLen > kMaxPatternLength || patternLen > textLen)
        return -1;
    const int lastOffset = anchor == Anchor::AtStart ? 0 : textLen - patternLen;
    for (int offset = 0; offset <= lastOffset; ++offset)
        if (matchesAt(text + offset, pattern, patternLen))
            return offset;
    return -1;
}

int findTextFrom(int start, const char* text, const char* pattern)
{
    if (!text || start < 1 || start > textLength(text) + 1)
        return -1;
    const int offset = findText(text + (start - 1), pattern, Anchor::Anywhere);
    return offset < 0 ? -1 : offset + start;
}

int lastCharIndex(const char* text, char character)
{
    int last = -1;
    if (text)
        for (int i = 0; text[i] != '\0'; ++i)
            if (text[i] == character)
                last = i;
    return last;
}

const char* rightText(const char* text, int n)
{
    if (!text)
        return "";
    const int length = textLength(text);
    if (n <= 0)
        return text + length;
    return length <= n ? text : text + (length - n);
}

int copyLine(char* dest, const char* src, int size)
{
    int length = copyText(dest, src, size);
    for (int removed = 0; removed < 2 && length > 0 && isLineEnd(dest[length - 1]); ++removed)
        dest[--length] = '\0';
    return length;
}

}  // namespace core
