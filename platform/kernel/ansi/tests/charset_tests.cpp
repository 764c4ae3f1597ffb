/*
 * Checks the code page 1252 tables through the public functions, first character by character and
 * then on whole strings. Known case pairs and characters without a partner are listed by hand,
 * while one sweep over all 256 codes checks properties that must hold whatever the tables contain.
 * The later tests cover conversion, ordering, prefixes and search. Character results are compared
 * through hex, so a failure shows a code and not an unprintable byte.
 */
#include "platform/kernel/ansi/charset.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace ansi = platform::ansi;

namespace {

// Without the step through unsigned char, 0xE9 in a signed char would widen to 0xFFFFFFE9. The
// longest result, such as "0xE9", needs five bytes with its NUL.
std::string hex(char c)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
    return buf;
}

// Unsigned members let the rows be written as codes above 0x7F; brace-initialising a signed char
// with 0xE0 would be a narrowing error.
struct CasePair {
    unsigned char lower;
    unsigned char upper;
};

// Every case pair of code page 1252 that is not plain ASCII, plus a few ASCII.
const CasePair kCasePairs[] = {
    {'a', 'A'},   {'m', 'M'}, {'z', 'Z'}, {0xE0, 0xC0},  // a grave
    {0xE9, 0xC9},                                        // e acute
    {0xF1, 0xD1},                                        // n tilde
    {0xF6, 0xD6},                                        // o diaeresis
    {0xF8, 0xD8},                                        // o stroke (just past the division sign)
    {0xFC, 0xDC},                                        // u diaeresis
    {0xFE, 0xDE},                                        // thorn
    {0x9A, 0x8A},                                        // s caron
    {0x9C, 0x8C},                                        // oe
    {0x9E, 0x8E},                                        // z caron
    {0xFF, 0x9F},                                        // y diaeresis
};

TEST(Charset, CasePairsMapBothWays)
{
    // Each pair is tried in both directions, and then each letter with the mapping to its own
    // case, which must leave it alone.
    for (const auto& row : kCasePairs) {
        const char lo = static_cast<char>(row.lower);
        const char up = static_cast<char>(row.upper);
        EXPECT_EQ(hex(ansi::toUpper(lo)), hex(up)) << "toUpper(" << hex(lo) << ")";
        EXPECT_EQ(hex(ansi::toLower(up)), hex(lo)) << "toLower(" << hex(up) << ")";
        EXPECT_EQ(hex(ansi::toUpper(up)), hex(up)) << "toUpper keeps " << hex(up);
        EXPECT_EQ(hex(ansi::toLower(lo)), hex(lo)) << "toLower keeps " << hex(lo);
        EXPECT_TRUE(ansi::isLower(lo) && !ansi::isUpper(lo)) << hex(lo);
        EXPECT_TRUE(ansi::isUpper(up) && !ansi::isLower(up)) << hex(up);
        EXPECT_TRUE(ansi::isAlpha(lo) && ansi::isAlpha(up)) << hex(lo);
    }
}

TEST(Charset, EveryCodeHasAtMostOneCaseAndMappingsAreInverse)
{
    // The counter is an int because an 8-bit one would wrap before reaching 256 and the loop would
    // not end.
    for (int i = 0; i < 256; ++i) {
        const char c = static_cast<char>(i);
        EXPECT_FALSE(ansi::isUpper(c) && ansi::isLower(c)) << hex(c);
        // Only codes that change are mapped back. One without a partner, such as 0xDF, maps to
        // itself and has nothing to invert.
        if (ansi::toUpper(c) != c) {
            EXPECT_EQ(hex(ansi::toLower(ansi::toUpper(c))), hex(c));
        }
        if (ansi::toLower(c) != c) {
            EXPECT_EQ(hex(ansi::toUpper(ansi::toLower(c))), hex(c));
        }
    }
}

// Expected classes for one code. Alpha may be true with upper and lower both false, as for the
// ordinal signs.
struct ClassRow {
    unsigned char code;
    bool alpha, upper, lower, alnum;
};

TEST(Charset, CharactersWithoutCasePartner)
{
    // The two arithmetic signs lie inside the ranges of accented letters, 0x20 apart like a real
    // pair, so they would show a range loop that forgot to skip them.
    const ClassRow rows[] = {
        {0xF7, false, false, false, false},  // division sign sits among the lower-case letters
        {0xD7, false, false, false, false},  // multiplication sign among the upper-case ones
        {0xDF, true, false, true, true},     // sharp s: lower case, no single upper
        {0xB5, true, false, true, true},     // micro sign
        {0x83, true, false, true, true},     // f with hook
        {0xAA, true, false, false, true},    // feminine ordinal
        {0xBA, true, false, false, true},    // masculine ordinal
        {'5', false, false, false, true},   {'_', false, false, false, false},  {'@', false, false, false, false},
        {0x80, false, false, false, false}, {0xA0, false, false, false, false}, {0x00, false, false, false, false},
    };
    for (const auto& row : rows) {
        const char c = static_cast<char>(row.code);
        EXPECT_EQ(ansi::isAlpha(c), row.alpha) << "isAlpha " << hex(c);
        EXPECT_EQ(ansi::isUpper(c), row.upper) << "isUpper " << hex(c);
        EXPECT_EQ(ansi::isLower(c), row.lower) << "isLower " << hex(c);
        EXPECT_EQ(ansi::isAlphaNumeric(c), row.alnum) << "isAlphaNumeric " << hex(c);
        // Having no partner means both mappings return the code itself, even for 0xDF, which
        // counts as lower case.
        EXPECT_EQ(hex(ansi::toUpper(c)), hex(c)) << "toUpper " << hex(c);
        EXPECT_EQ(hex(ansi::toLower(c)), hex(c)) << "toLower " << hex(c);
    }
}

TEST(Charset, StringConversionCoversAccentedText)
{
    EXPECT_EQ(ansi::toUpperCopy("caf\xE9 \xE0 la cr\xE8me, \x9Coeuvre \xFF"),
              "CAF\xC9 \xC0 LA CR\xC8ME, \x8COEUVRE \x9F");
    // The literals are split after \xDF because a hex escape takes in every hex digit that
    // follows, and the next letter, E, is one. The string starting with \xE7 is split for the same
    // reason.
    EXPECT_EQ(ansi::toLowerCopy("STRA\xDF"
                                "E \xC4\xD6\xDC \x8A\x8E"),
              "stra\xDF"
              "e \xE4\xF6\xFC \x9A\x9E");
    std::string text = "\xE7"
                       "a va";
    ansi::toUpperInPlace(text);
    EXPECT_EQ(text, "\xC7"
                    "A VA");
}

// Holds the exact results -1, 0 or 1, not just a sign, since compare and compareNoCase return only
// these values.
struct CompareRow {
    const char* a;
    const char* b;
    int exact;
    int noCase;
};

TEST(Charset, Compare)
{
    // The rows with "_" and "[x" show the direction of the fold: '_' is 0x5F, above 'A' (0x41) but
    // below 'a' (0x61), so the order against "A" flips once case is ignored. Folding to upper case
    // would give 1 in both columns.
    const CompareRow rows[] = {
        {"", "", 0, 0},
        {"abc", "abc", 0, 0},
        {"abc", "ABC", 1, 0},
        {"Options", "OPTIONS", 1, 0},
        {"abc", "abd", -1, -1},
        {"ab", "abc", -1, -1},
        {"abc", "ab", 1, 1},
        {"", "a", -1, -1},
        {"\xE9t\xE9", "\xC9T\xC9", 1, 0},  // accented letters fold
        {"\x9C", "\x8C", 1, 0},
        {"\xFF", "\x9F", 1, 0},
        {"\xF7", "\xD7", 1, 1},  // the signs do not fold
        {"_", "a", -1, -1},      // signs between Z and a sort before letters
        {"_", "A", 1, -1},
        {"[x", "Ax", 1, -1},
        {"z", "\xE0", -1, -1},  // unsigned: accented letters after ASCII
        {"\x80", "a", 1, 1},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ansi::compare(row.a, row.b), row.exact) << "compare(\"" << row.a << "\", \"" << row.b << "\")";
        EXPECT_EQ(ansi::compareNoCase(row.a, row.b), row.noCase)
            << "compareNoCase(\"" << row.a << "\", \"" << row.b << "\")";
        // Equality must agree with a zero result, including rows that differ only in length.
        EXPECT_EQ(ansi::equalsNoCase(row.a, row.b), row.noCase == 0) << row.a << " vs " << row.b;
    }
}

TEST(Charset, CompareSeesEmbeddedBytesBeyondAnyNul)
{
    using namespace std::string_literals;
    // The s suffix makes std::string literals that keep their full length; a plain char pointer
    // would end at the NUL and both sides would read as "a". The difference is at index 2.
    EXPECT_EQ(ansi::compare("a\0b"s, "a\0c"s), -1);
    // Would be equal if the comparison stopped at the NUL.
    EXPECT_FALSE(ansi::equalsNoCase("a\0b"s, "a"));
}

TEST(Charset, PrefixAndSearch)
{
    EXPECT_TRUE(ansi::startsWithNoCase("FileName", "file"));
    EXPECT_TRUE(ansi::startsWithNoCase("\xC9t\xE9", "\xE9T"));
    // An empty prefix matches any text, in line with the empty needle below, which is found at 0.
    EXPECT_TRUE(ansi::startsWithNoCase("abc", ""));
    // The text is shorter than the prefix, so the size check must reject it before a substring is
    // compared.
    EXPECT_FALSE(ansi::startsWithNoCase("fil", "file"));
    EXPECT_FALSE(ansi::startsWithNoCase("xfile", "file"));

    // Positions count bytes from 0: "QUIRA-" takes up 0 to 5, so the match begins at 6.
    EXPECT_EQ(ansi::findNoCase("QUIRA-MERVA Research", "merva"), 6u);
    EXPECT_EQ(ansi::findNoCase("caf\xC9", "\xE9"), 3u);
    EXPECT_EQ(ansi::findNoCase("abc", ""), 0u);
    // The needle is longer than the text, the case that must return before the sizes are
    // subtracted.
    EXPECT_EQ(ansi::findNoCase("abc", "abcd"), std::string_view::npos);
    EXPECT_EQ(ansi::findNoCase("abc", "x"), std::string_view::npos);
}

}  // namespace
