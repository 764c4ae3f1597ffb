/*
 * Checks two helpers of the dialog manager: finding the mnemonic in a label, and converting
 * between dialog units and pixels.
 */
#include "platform/user/dialogs/dialog_units.h"
#include "platform/user/dialogs/mnemonic.h"

#include <gtest/gtest.h>

using platform::user::DialogUnits;
using platform::user::hasMnemonic;
using platform::user::mnemonicOf;

TEST(Mnemonic, IsTheCharacterAfterTheFirstSingleAmpersand)
{
    struct Row {
        const char* label;
        std::optional<char> expected;
    } rows[] = {
        {"&OK", 'O'},
        {"Rir&u-Viva", 'u'},
        {"Save/&Download", 'D'},
        {"Fish && &Chips", 'C'},
        {"A && B", std::nullopt},
        {"no mnemonic", std::nullopt},
        {"trailing&", std::nullopt},
        {"", std::nullopt},
        {"Max &# of Docs:", '#'},
    };
    for (auto& r : rows)
        EXPECT_EQ(mnemonicOf(r.label), r.expected) << "label '" << r.label << "'";
    // The key is matched without regard to case: the label holds a small u.
    EXPECT_TRUE(hasMnemonic("Rir&u-Viva", 'U'));
    EXPECT_FALSE(hasMnemonic("Rir&u-Viva", 'R'));
}

TEST(DialogUnits, UseAQuarterOfTheAverageWidthAndAnEighthOfTheHeight)
{
    DialogUnits system;
    // These results imply a default base of 8 by 16 pixels: 4 * 8 / 4 = 8 and 8 * 16 / 8 = 16.
    EXPECT_EQ(system.toPixelsX(4), 8);
    EXPECT_EQ(system.toPixelsY(8), 16);
    EXPECT_EQ(system.toPixelsX(70), 140);
    EXPECT_EQ(system.toUnitsX(140), 70);
    // With a base of 6 by 13, 70 units across are 70 * 6 / 4 = 105, and 14 down are 14 * 13 / 8 =
    // 22.75, cut to 22.
    DialogUnits small{{6, 13}};
    EXPECT_EQ(small.toPixelsX(70), 105);
    EXPECT_EQ(small.toPixelsY(14), 22);
}
