/*
 * Turns one text into another according to an operation number and writes the answer to a buffer
 * the caller supplies. transformText first settles the operand's length, by cutting it in place,
 * refusing it or letting it pass, and then carries out the operation, partly through the helpers
 * before it, which take the buffer's size along to bound their output. NoAnswer leaves the buffer
 * unwritten, whereas an empty text returned as Text is a real answer. Because the operand may be
 * cut, callers must pass a writable copy.
 */
#include "core/delivery/macro_functions/text_operations.h"

#include "core/text/text_helpers.h"
#include "platform/kernel/ansi/blanks.h"
#include "platform/kernel/kernel.h"

#include <cstring>

namespace core::macro {

namespace {

bool isBlank(char c) { return c == ' '; }

bool isDriveRoot(const char* text, int length)
{
    return length == 3 && IsCharAlpha(text[0]) && text[1] == ':' && text[2] == '\\';
}

// Copies the text with each character `from` replaced by the text `to`
// ("" removes it); at most size-1 characters.
void rewrite(const char* text, char* dest, int size, char from, const char* to)
{
    // appendText adds to what dest already holds, so dest has to start empty.
    dest[0] = '\0';
    char one[2] = {'\0', '\0'};
    for (const char* p = text; *p; ++p) {
        if (*p == from) {
            appendText(dest, to, size);
        } else {
            one[0] = *p;
            appendText(dest, one, size);
        }
    }
}

void trimmed(const char* text, char* dest, int size, bool leading, bool trailing)
{
    std::string_view kept = text;
    if (leading)
        kept = platform::ansi::trimmedLeft(kept);
    if (trailing)
        kept = platform::ansi::trimmedRight(kept);
    const int length = static_cast<int>(kept.size());
    // The view may end before the text's null, so the size passed counts the kept characters and
    // one null: 2 for a single a.
    copyText(dest, kept.data(), length + 1 < size ? length + 1 : size);
}

// The length of an environment variable's name: up to "=" or a blank.
int nameLength(const char* text)
{
    int n = 0;
    while (text[n] && text[n] != '=' && !isBlank(text[n]))
        ++n;
    return n;
}

// The first `length` characters of a name, for a comparison.
void nameOf(const char* text, int length, char (&dest)[kLongestOperand + 1])
{
    // Names longer than kLongestOperand are compared by their first kLongestOperand characters
    // only.
    copyText(dest, text, length + 1 < static_cast<int>(sizeof dest) ? length + 1 : static_cast<int>(sizeof dest));
}

// The value of the variable the text names, names compared without
// regard to case; "" when there is none.
void environmentValue(const char* text, char* dest, int size)
{
    dest[0] = '\0';
    char wanted[kLongestOperand + 1];
    nameOf(text, nameLength(text), wanted);
    // An empty name would otherwise match an entry that begins with an equals sign, whose name is
    // empty as well.
    if (wanted[0] == '\0')
        return;
    char name[kLongestOperand + 1];
    // The environment is a run of null-terminated entries that ends with an empty one.
    for (const char* entry = GetDOSEnvironment(); entry && *entry; entry += std::strlen(entry) + 1) {
        nameOf(entry, nameLength(entry), name);
        if (lstrcmpi(name, wanted) != 0)
            continue;
        // The first equals sign ends the name; later ones belong to the value.
        const char* value = std::strchr(entry, '=');
        copyText(dest, value ? value + 1 : "", size);
        return;
    }
}

}  // namespace

Transformed transformText(char* text, int16_t operation, char* dest, int size)
{
    if (!text || !dest || size <= 0)
        return Transformed::NoAnswer;
    // Measured before the cut below, so length can be greater than the text afterwards. The three
    // operations that cut must therefore not use it later.
    const int length = static_cast<int>(std::strlen(text));
    const auto op = static_cast<TextOperation>(operation);
    switch (op) {
    case TextOperation::YesOrNo:
    case TextOperation::UpperCase:
    case TextOperation::LowerCase:
        if (length > kLongestOperand)
            text[kLongestOperand] = '\0';
        break;
    case TextOperation::EnvironmentValue: break;
    default:
        if (length > kLongestOperand)
            return Transformed::NoAnswer;
        break;
    }
    switch (op) {
    case TextOperation::EndWithBackslash:
        if (length == 0)
            return Transformed::NoAnswer;
        copyText(dest, text, size);
        if (text[length - 1] != '\\')
            appendText(dest, "\\", size);
        return Transformed::Text;
    case TextOperation::DropFinalBackslash:
        copyText(dest, text, size);
        if (length > 0 && text[length - 1] == '\\' && !isDriveRoot(text, length))
            dest[length - 1 < size - 1 ? length - 1 : size - 1] = '\0';
        return Transformed::Text;
    case TextOperation::DoubleAmpersands: rewrite(text, dest, size, '&', "&&"); return Transformed::Text;
    case TextOperation::RemoveAmpersands: rewrite(text, dest, size, '&', ""); return Transformed::Text;
    case TextOperation::YesOrNo:
        if (lstrcmpi(text, "Y") == 0 || lstrcmpi(text, "YES") == 0) {
            copyText(dest, "Y", size);
            return Transformed::Text;
        }
        if (lstrcmpi(text, "N") == 0 || lstrcmpi(text, "NO") == 0) {
            copyText(dest, "N", size);
            return Transformed::Text;
        }
        return Transformed::NoAnswer;
    case TextOperation::QuotesToApostrophes: rewrite(text, dest, size, '"', "'"); return Transformed::Text;
    case TextOperation::DropTrailingBlanks:
    case TextOperation::DropLeadingBlanks:
    case TextOperation::DropOuterBlanks:
        if (length == 0)
            return Transformed::NoAnswer;
        // Each flag excludes the one operation that keeps the blanks on that side, so
        // DropOuterBlanks sets both.
        trimmed(text, dest, size, op != TextOperation::DropTrailingBlanks, op != TextOperation::DropLeadingBlanks);
        return Transformed::Text;
    case TextOperation::EnvironmentValue: environmentValue(text, dest, size); return Transformed::Text;
    case TextOperation::UpperCase:
        copyText(dest, text, size);
        AnsiUpper(dest);
        return Transformed::Text;
    case TextOperation::LowerCase:
        copyText(dest, text, size);
        AnsiLower(dest);
        return Transformed::Text;
    }
    // Reached by a number that names no operation, which the first switch let through in its
    // default branch.
    return Transformed::NoAnswer;
}

}  // namespace core::macro
