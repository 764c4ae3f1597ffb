/*
 * Answers case, class and comparison questions for single bytes by table lookup. buildTables fills
 * one set of 256-entry tables at compile time, and the character functions index it through code.
 * The string functions build on those lookups: compare and compareNoCase share compareFolded and
 * differ only in the fold they pass, while equality and prefix tests go through compareNoCase.
 * findNoCase reads the lower-case table directly and uses compareFolded to confirm a candidate.
 */
#include "platform/kernel/ansi/charset.h"

#include <array>
#include <cstdint>

namespace platform::ansi {
namespace {

// Separate bits, so that isAlpha can test all the letter classes with one mask.
enum CharClass : uint8_t {
    kUpper = 1,
    kLower = 2,
    kCaselessLetter = 4,
    kDigit = 8,
};

struct CodePageTables {
    std::array<unsigned char, 256> upper{};
    std::array<unsigned char, 256> lower{};
    std::array<uint8_t, 256> classes{};
};

// Every code first maps to itself, then the pairs overwrite their two entries. The order matters,
// since an identity pass run later would erase the pairs.
constexpr CodePageTables buildTables()
{
    CodePageTables t;
    for (int c = 0; c < 256; ++c) {
        t.upper[c] = static_cast<unsigned char>(c);
        t.lower[c] = static_cast<unsigned char>(c);
    }
    // Records both directions and both classes together, so the two maps stay inverse for each
    // pair: pair(0xE9, 0xC9) sets upper[0xE9] to 0xC9 and lower[0xC9] to 0xE9.
    auto pair = [&t](int lowerCode, int upperCode) {
        t.upper[lowerCode] = static_cast<unsigned char>(upperCode);
        t.lower[upperCode] = static_cast<unsigned char>(lowerCode);
        t.classes[lowerCode] |= kLower;
        t.classes[upperCode] |= kUpper;
    };
    for (int c = 'a'; c <= 'z'; ++c)
        pair(c, c - 0x20);
    for (int c = 0xE0; c <= 0xFE; ++c) {
        // Without this test the division sign would be paired with 0xD7, the multiplication sign,
        // and both would count as letters.
        if (c != 0xF7)
            pair(c, c - 0x20);
    }
    pair(0x9A, 0x8A);  // s caron
    pair(0x9C, 0x8C);  // oe ligature
    pair(0x9E, 0x8E);  // z caron
    pair(0xFF, 0x9F);  // y diaeresis
    // These get a class but no pair, so both maps leave them unchanged.
    for (int c : {0xDF, 0x83, 0xB5})
        t.classes[c] |= kLower;  // sharp s, f hook, micro
    for (int c : {0xAA, 0xBA})
        t.classes[c] |= kCaselessLetter;  // ordinal indicators
    for (int c = '0'; c <= '9'; ++c)
        t.classes[c] |= kDigit;
    return t;
}

constexpr CodePageTables kTables = buildTables();

// Plain char may be signed, and a code such as 0xE9 would then be a negative table index.
unsigned char code(char c) { return static_cast<unsigned char>(c); }

}  // namespace

char toUpper(char c) { return static_cast<char>(kTables.upper[code(c)]); }
char toLower(char c) { return static_cast<char>(kTables.lower[code(c)]); }

bool isUpper(char c) { return (kTables.classes[code(c)] & kUpper) != 0; }
bool isLower(char c) { return (kTables.classes[code(c)] & kLower) != 0; }
bool isAlpha(char c) { return (kTables.classes[code(c)] & (kUpper | kLower | kCaselessLetter)) != 0; }
bool isAlphaNumeric(char c) { return isAlpha(c) || (kTables.classes[code(c)] & kDigit) != 0; }

void toUpperInPlace(std::string& text)
{
    for (char& c : text)
        c = toUpper(c);
}

void toLowerInPlace(std::string& text)
{
    for (char& c : text)
        c = toLower(c);
}

std::string toUpperCopy(std::string_view text)
{
    std::string out(text);
    toUpperInPlace(out);
    return out;
}

std::string toLowerCopy(std::string_view text)
{
    std::string out(text);
    toLowerInPlace(out);
    return out;
}

namespace {

// The first differing folded byte decides. If the common length is equal, the shorter text sorts
// first, so "ab" against "abc" gives -1.
template <typename Fold>
int compareFolded(std::string_view a, std::string_view b, Fold fold)
{
    const auto n = a.size() < b.size() ? a.size() : b.size();
    for (std::string_view::size_type i = 0; i < n; ++i) {
        const unsigned char ca = fold(a[i]);
        const unsigned char cb = fold(b[i]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

}  // namespace

int compare(std::string_view a, std::string_view b)
{
    return compareFolded(a, b, [](char c) { return code(c); });
}

int compareNoCase(std::string_view a, std::string_view b)
{
    return compareFolded(a, b, [](char c) { return kTables.lower[code(c)]; });
}

bool equalsNoCase(std::string_view a, std::string_view b) { return a.size() == b.size() && compareNoCase(a, b) == 0; }

bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && equalsNoCase(text.substr(0, prefix.size()), prefix);
}

std::string_view::size_type findNoCase(std::string_view text, std::string_view needle)
{
    // Keeps the subtraction for last from wrapping around; the empty needle is then handled before
    // needle[0] is read.
    if (needle.size() > text.size())
        return std::string_view::npos;
    if (needle.empty())
        return 0;
    // Every secret and title is looked for in every text recorded: only the
    // places where the first character matches are compared in full.
    const unsigned char first = kTables.lower[code(needle[0])];
    const std::string_view rest = needle.substr(1);
    // The last start that still leaves room for the whole needle: 20 characters and a needle of 5
    // give 15.
    const auto last = text.size() - needle.size();
    for (std::string_view::size_type i = 0; i <= last; ++i) {
        if (kTables.lower[code(text[i])] != first)
            continue;
        // For a needle of one character rest is empty, and the two empty views compare equal.
        if (compareFolded(text.substr(i + 1, rest.size()), rest, [](char c) { return kTables.lower[code(c)]; }) == 0)
            return i;
    }
    return std::string_view::npos;
}

}  // namespace platform::ansi
