/*
 * Checks the Windows-style string calls against literal code page 1252 bytes. Most tests run a
 * table of inputs and expected results, with a label in the failure message to identify the row.
 * The conversion and copy tests work on local buffers and look at the returned pointer as well as
 * the contents, because callers may rely on both. Null pointers, zero lengths and text without a
 * terminator are covered next to the ordinary cases.
 */
#include "platform/kernel/ansi/ansi.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Packs a character into a pointer value with zero high bits, the form in which AnsiUpper and
// AnsiLower take a single character. The result must not be dereferenced.
LPSTR asCharacter(unsigned char c) { return reinterpret_cast<LPSTR>(static_cast<uintptr_t>(c)); }
// Keeps more than the low byte of the result, so a sign-extended character would fail the
// comparison instead of passing unnoticed.
unsigned characterOf(LPSTR result) { return static_cast<unsigned>(reinterpret_cast<uintptr_t>(result)); }

TEST(AnsiUpperLower, StringIsConvertedInPlaceAndReturned)
{
    char text[] = "R\xE9sum\xE9 na\xEFve \x9A\x9C\x9E\xFF 1-2";
    // Both arguments are char pointers, so this compares addresses and proves the conversion was
    // in place; the contents are checked separately with EXPECT_STREQ.
    EXPECT_EQ(AnsiUpper(text), text);
    EXPECT_STREQ(text, "R\xC9SUM\xC9 NA\xCFVE \x8A\x8C\x8E\x9F 1-2");
    EXPECT_EQ(AnsiLower(text), text);
    // The first letter is now a small r, although the text began with a capital: lowering folds
    // everything and does not undo the earlier call.
    EXPECT_STREQ(text, "r\xE9sum\xE9 na\xEFve \x9A\x9C\x9E\xFF 1-2");
}

TEST(AnsiUpperLower, CharacterInLowWordIsConvertedAndReturned)
{
    struct Row {
        unsigned char in, upper, lower;
    };
    // Each input is run through both functions, so a letter already in the wanted case must come
    // back unchanged, as must 0xF7 and '1', which have no partner.
    const Row rows[] = {
        {'a', 'A', 'a'},    {'Q', 'Q', 'q'},    {0xE9, 0xC9, 0xE9}, {0xC9, 0xC9, 0xE9},
        {0xFF, 0x9F, 0xFF}, {0x9F, 0x9F, 0xFF}, {0xF7, 0xF7, 0xF7}, {'1', '1', '1'},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(characterOf(AnsiUpper(asCharacter(row.in))), row.upper) << "AnsiUpper of " << unsigned(row.in);
        EXPECT_EQ(characterOf(AnsiLower(asCharacter(row.in))), row.lower) << "AnsiLower of " << unsigned(row.in);
    }
}

TEST(AnsiUpperLower, BufferFormsConvertExactlyTheGivenLength)
{
    // The array has a NUL inside and none at the end, so the checks build strings with an explicit
    // length of 5.
    char buffer[] = {'a', '\0', '\xE8', 'x', 'y'};
    EXPECT_EQ(AnsiUpperBuff(buffer, 4), 4);
    EXPECT_EQ(std::string(buffer, 5), std::string("A\0\xC8Xy", 5));  // goes past the NUL, stops at 4
    // Length 3 covers 'A', the NUL and 0xC8; the 'X' at index 3 must stay upper case.
    EXPECT_EQ(AnsiLowerBuff(buffer, 3), 3);
    EXPECT_EQ(std::string(buffer, 5), std::string("a\0\xE8Xy", 5));
    EXPECT_EQ(AnsiUpperBuff(buffer, 0), 0);
    EXPECT_EQ(std::string(buffer, 5), std::string("a\0\xE8Xy", 5));
    EXPECT_EQ(AnsiUpperBuff(nullptr, 10), 0);
}

TEST(AnsiNextPrev, StepOneByteAndStopAtTheEnds)
{
    const char text[] = "ab";
    EXPECT_EQ(AnsiNext(text), text + 1);
    EXPECT_EQ(AnsiNext(text + 1), text + 2);
    EXPECT_EQ(AnsiNext(text + 2), text + 2);  // the terminator is its own successor
    EXPECT_EQ(AnsiPrev(text, text + 2), text + 1);
    EXPECT_EQ(AnsiPrev(text, text + 1), text);
    EXPECT_EQ(AnsiPrev(text, text), text);
    EXPECT_EQ(AnsiNext(nullptr), nullptr);
}

TEST(IsChar, ClassesReturnWin16Booleans)
{
    struct Row {
        unsigned char c;
        BOOL alpha, alnum, upper, lower;
    };
    // Expected values are in the order alpha, alnum, upper, lower. The codes above 0x7F would go
    // wrong if a signed char were used as a table index.
    const Row rows[] = {
        {'a', TRUE, TRUE, FALSE, TRUE},    {'Z', TRUE, TRUE, TRUE, FALSE},  {'7', FALSE, TRUE, FALSE, FALSE},
        {' ', FALSE, FALSE, FALSE, FALSE}, {0xC0, TRUE, TRUE, TRUE, FALSE}, {0xE0, TRUE, TRUE, FALSE, TRUE},
        {0x8A, TRUE, TRUE, TRUE, FALSE},   {0xDF, TRUE, TRUE, FALSE, TRUE}, {0xD7, FALSE, FALSE, FALSE, FALSE},
    };
    for (const auto& row : rows) {
        const char c = static_cast<char>(row.c);
        EXPECT_EQ(IsCharAlpha(c), row.alpha) << unsigned(row.c);
        EXPECT_EQ(IsCharAlphaNumeric(c), row.alnum) << unsigned(row.c);
        EXPECT_EQ(IsCharUpper(c), row.upper) << unsigned(row.c);
        EXPECT_EQ(IsCharLower(c), row.lower) << unsigned(row.c);
    }
}

// Reduces a result to -1, 0 or 1, so the rows depend on its sign and not on its size.
int sign(int v) { return (v > 0) - (v < 0); }

TEST(Lstrcmp, ExactAndWithoutCase)
{
    struct Row {
        const char* a;
        const char* b;
        int exact, noCase;
    };
    // Upper-case codes are smaller than their lower-case partners, so "quira-vk.ini" is greater in
    // the exact comparison ('q' is 0x71, 'Q' is 0x51) and equal once folded.
    const Row rows[] = {
        {"quira-vk.ini", "QUIRA-VK.INI", 1, 0},
        {"M\xFCller", "M\xDCLLER", 1, 0},
        {"\xC5ngstr\xF6m", "\xE5NGSTR\xD6M", -1, 0},
        {"Abc", "abd", -1, -1},
        {"abcd", "ABC", 1, 1},
        {"", "", 0, 0},
        {nullptr, "", 0, 0},  // null reads as the empty string
        {nullptr, "a", -1, -1},
        {"a", nullptr, 1, 1},
    };
    for (const auto& row : rows) {
        // Null pointers are replaced first, because std::string cannot be built from one.
        const std::string label = std::string(row.a ? row.a : "(null)") + " vs " + (row.b ? row.b : "(null)");
        EXPECT_EQ(sign(lstrcmp(row.a, row.b)), row.exact) << "lstrcmp " << label;
        EXPECT_EQ(sign(lstrcmpi(row.a, row.b)), row.noCase) << "lstrcmpi " << label;
    }
}

TEST(Lstr, LengthCopyAndConcatenate)
{
    EXPECT_EQ(lstrlen("hello"), 5);
    EXPECT_EQ(lstrlen(""), 0);
    EXPECT_EQ(lstrlen(nullptr), 0);

    // The filler makes a missing terminator visible: without it, copying "abc" would leave
    // "abcxxxxx".
    char buffer[32] = "xxxxxxxx";
    EXPECT_EQ(lstrcpy(buffer, "abc"), buffer);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(lstrcat(buffer, "def"), buffer);
    EXPECT_STREQ(buffer, "abcdef");
    EXPECT_EQ(lstrcat(buffer, ""), buffer);
    EXPECT_STREQ(buffer, "abcdef");

    // Shifting text within one buffer, as callers that strip a prefix do.
    lstrcpy(buffer, buffer + 2);
    // Source and destination overlap here: bytes 2 to 5 move to 0 to 3, and the new NUL lands at
    // index 4.
    EXPECT_STREQ(buffer, "cdef");

    EXPECT_EQ(lstrcpy(nullptr, "abc"), nullptr);
    EXPECT_EQ(lstrcat(nullptr, "abc"), nullptr);
}

TEST(Lstrcpyn, CopiesAtMostOneLessThanTheSizeAndTerminates)
{
    struct Row {
        const char* src;
        int max;
        const char* expected;  // nullptr: the buffer stays untouched
    };
    const Row rows[] = {
        {"abcdef", 4, "abc"}, {"abc", 4, "abc"},    {"abc", 10, "abc"}, {"abc", 1, ""},
        {"abc", 0, nullptr},  {"abc", -5, nullptr}, {"", 5, ""},        {nullptr, 5, ""},
    };
    for (const auto& row : rows) {
        char buffer[16];
        // A known filler shows which bytes were written, both for the untouched rows and for the
        // byte after the terminator.
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(lstrcpyn(buffer, row.src, row.max), buffer);
        const std::string label = std::string(row.src ? row.src : "(null)") + " max " + std::to_string(row.max);
        if (row.expected == nullptr) {
            // The untouched buffer holds no NUL, so only a single byte is compared and not a
            // string.
            EXPECT_EQ(buffer[0], '#') << label;
        } else {
            EXPECT_STREQ(buffer, row.expected) << label;
            // For "abcdef" with max 4 the NUL is at index 3, so index 4 must still hold the
            // filler.
            EXPECT_EQ(buffer[std::strlen(row.expected) + 1], '#') << "wrote past the terminator: " << label;
        }
    }
}

TEST(Lstrcpyn, ReadsNoFurtherThanItCopies)
{
    // There is no NUL to find, so a plain strlen on this source would run off the array. With max
    // 3 only two characters may be examined.
    const char unterminated[3] = {'a', 'b', 'c'};
    char buffer[4];
    lstrcpyn(buffer, unterminated, 3);
    EXPECT_STREQ(buffer, "ab");
}

}  // namespace
