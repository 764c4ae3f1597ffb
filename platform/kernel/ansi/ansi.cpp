/*
 * Gives raw char buffers the Windows calls for case conversion, stepping, classification,
 * comparison and copying. Case mapping, classes and ordering come from the tables behind
 * platform::ansi; the code here deals with pointers, lengths and terminators. Comparison, length
 * and lstrcpy read their source through view, which turns a null pointer into an empty string.
 * Only lstrcpyn is told a size, so lstrcpy and lstrcat need a destination with room for the result
 * and its NUL.
 */
#include "platform/kernel/ansi/ansi.h"

#include <cstring>
#include <string_view>

#include "platform/kernel/ansi/charset.h"

namespace {

using Convert = char (*)(char);

// A null pointer takes the character path too: its low byte is 0, which maps to 0, so null comes
// back.
LPSTR convertStringOrChar(LPSTR text, Convert convert)
{
    if (IS_INTRESOURCE(text)) {
        const auto c = static_cast<char>(LOBYTE(LOWORD(reinterpret_cast<intptr_t>(text))));
        // Going through unsigned char keeps the high bits zero; 0xC9 in a signed char would be
        // sign-extended and no longer look like a character.
        const auto converted = static_cast<unsigned char>(convert(c));
        return reinterpret_cast<LPSTR>(static_cast<uintptr_t>(converted));
    }
    for (char* p = text; *p != '\0'; ++p)
        *p = convert(*p);
    return text;
}

// The length alone ends the loop. A NUL inside the buffer maps to itself and does not stop it.
UINT convertBuffer(LPSTR buffer, UINT length, Convert convert)
{
    if (buffer == nullptr)
        return 0;
    for (UINT i = 0; i < length; ++i)
        buffer[i] = convert(buffer[i]);
    return length;
}

std::string_view view(LPCSTR text) { return text == nullptr ? std::string_view{} : std::string_view{text}; }

BOOL toBool(bool b) { return b ? TRUE : FALSE; }

}  // namespace

LPSTR AnsiUpper(LPSTR text) { return convertStringOrChar(text, platform::ansi::toUpper); }
LPSTR AnsiLower(LPSTR text) { return convertStringOrChar(text, platform::ansi::toLower); }
UINT AnsiUpperBuff(LPSTR buffer, UINT length) { return convertBuffer(buffer, length, platform::ansi::toUpper); }
UINT AnsiLowerBuff(LPSTR buffer, UINT length) { return convertBuffer(buffer, length, platform::ansi::toLower); }

LPSTR AnsiNext(LPCSTR current)
{
    // A single-byte code page: the next character is the next byte, and the
    // terminator is its own successor.
    if (current == nullptr || *current == '\0')
        return const_cast<LPSTR>(current);
    return const_cast<LPSTR>(current + 1);
}

LPSTR AnsiPrev(LPCSTR start, LPCSTR current)
{
    // Clamps at the start, so repeated steps back cannot leave the text.
    if (current == nullptr || current <= start)
        return const_cast<LPSTR>(start);
    return const_cast<LPSTR>(current - 1);
}

BOOL IsCharAlpha(char c) { return toBool(platform::ansi::isAlpha(c)); }
BOOL IsCharAlphaNumeric(char c) { return toBool(platform::ansi::isAlphaNumeric(c)); }
BOOL IsCharUpper(char c) { return toBool(platform::ansi::isUpper(c)); }
BOOL IsCharLower(char c) { return toBool(platform::ansi::isLower(c)); }

int lstrcmp(LPCSTR a, LPCSTR b) { return platform::ansi::compare(view(a), view(b)); }
int lstrcmpi(LPCSTR a, LPCSTR b) { return platform::ansi::compareNoCase(view(a), view(b)); }

int lstrlen(LPCSTR text) { return static_cast<int>(view(text).size()); }

LPSTR lstrcpy(LPSTR dest, LPCSTR src)
{
    if (dest == nullptr)
        return nullptr;
    // The length is measured before anything is written, because dest may overlap src; the
    // terminator goes in last for the same reason.
    const auto n = view(src).size();
    if (n > 0)
        std::memmove(dest, src, n);  // memmove: callers do shift text within one buffer
    dest[n] = '\0';
    return dest;
}

LPSTR lstrcat(LPSTR dest, LPCSTR src)
{
    if (dest == nullptr)
        return nullptr;
    lstrcpy(dest + std::strlen(dest), src);
    return dest;
}

LPSTR lstrcpyn(LPSTR dest, LPCSTR src, int maxLength)
{
    if (dest == nullptr)
        return nullptr;
    // Must come before the subtraction below: with 0, maxLength - 1 would turn into a huge size_t.
    if (maxLength <= 0)
        return dest;
    // strnlen: the source need not be terminated within the copied length.
    const size_t n = src == nullptr ? 0 : strnlen(src, static_cast<size_t>(maxLength - 1));
    if (n > 0)
        std::memmove(dest, src, n);
    dest[n] = '\0';
    return dest;
}
