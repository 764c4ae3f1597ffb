// CSpinControl's plain rules: the character classes a mode takes, the
// number a field holds, the midpoint a field without one gets.
#include "core/dialogs/spin/spin_control.h"

#include <gtest/gtest.h>

using namespace core;

TEST(SpinRules, AModeTakesTheCharactersOfItsClasses)
{
    struct Row {
        unsigned char c;
        bool numeric, plain;
    };
    // The minus sign and the blank are in the other class, so a numeric field refuses them as
    // typing, although readSpinNumber accepts both at the start of a text. 0xE9 is no letter here:
    // only A to Z and a to z count.
    const Row rows[] = {
        {'0', true, true},   {'9', true, true},  {'a', false, true}, {'Z', false, true},
        {'-', false, true},  {' ', false, true}, {8, true, true},  // Backspace: every class
        {0xE9, false, true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(spinModeAccepts(SpinMode::Numeric, row.c), row.numeric) << "character " << int(row.c);
        EXPECT_EQ(spinModeAccepts(SpinMode::Plain, row.c), row.plain) << "character " << int(row.c);
    }
    // Compared for equality, not by bit, so each of these characters must have one class and no
    // more.
    EXPECT_EQ(characterClasses('5'), kDigitClass);
    EXPECT_EQ(characterClasses('q'), kLetterClass);
    EXPECT_EQ(characterClasses('#'), kOtherClass);
}

TEST(SpinRules, TheFieldHoldsANumberOrNone)
{
    struct Row {
        const char* text;
        std::optional<int> number;
    };
    // Blanks may lead but not follow, a sign needs a digit after it, and 32767 is the highest
    // number read.
    const Row rows[] = {
        {"25", 25},
        {"0", 0},
        {"-3", -3},
        {"+7", 7},
        {" 12", 12},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1a", std::nullopt},
        {"12 ", std::nullopt},
        {"32767", 32767},
        {"99999", std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(readSpinNumber(row.text), row.number) << '"' << row.text << '"';
}

// Each end is halved with its remainder dropped: 1 and 99 give 0 + 49, 10 and 11 give 5 + 5.
TEST(SpinRules, TheMidpointIsHalfOfEachEndButAtLeastTheMinimum)
{
    EXPECT_EQ(spinMidpoint(1, 99), 49);
    EXPECT_EQ(spinMidpoint(0, 32767), 16383);
    EXPECT_EQ(spinMidpoint(5, 5), 5) << "2 + 2 is below the minimum";
    EXPECT_EQ(spinMidpoint(10, 11), 10);
}
