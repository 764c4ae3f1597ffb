/*
 * Checks how a tab's label is split into the text shown and the position of its mnemonic, and how
 * mnemonic characters are folded for comparison. Both tests run a table of inputs through one
 * function.
 */
#include "tabsheet/tab_label.h"

#include <gtest/gtest.h>

using tabsheet::Mnemonics;
using tabsheet::readTabLabel;

TEST(TabLabels, AmpersandsMarkTheMnemonic)
{
    struct Row {
        const char* label;
        Mnemonics mode;
        const char* shown;
        // An index into the shown text, not the label, or -1 for none. "&&Co &Ltd" is shown as
        // "&Co Ltd", where the L is at 4.
        int mnemonic;
    };
    const Row rows[] = {
        {"&General", Mnemonics::Marked, "General", 0},
        {"Save/&Download", Mnemonics::Marked, "Save/Download", 5},
        {"Fish && Chips", Mnemonics::Marked, "Fish & Chips", -1},
        {"&&Co &Ltd", Mnemonics::Marked, "&Co Ltd", 4},
        {"&A&B", Mnemonics::Marked, "AB", 0},  // only the first single "&" counts
        {"Plain", Mnemonics::Marked, "Plain", -1},
        {"End&", Mnemonics::Marked, "End", -1},
        {"", Mnemonics::Marked, "", -1},
        {"&General", Mnemonics::FirstCharacter, "&General", 0},
        {"Citations", Mnemonics::FirstCharacter, "Citations", 0},
        {"", Mnemonics::FirstCharacter, "", -1},
    };
    for (const Row& r : rows) {
        auto got = readTabLabel(r.label, r.mode);
        EXPECT_EQ(got.text, r.shown) << "label \"" << r.label << "\"";
        EXPECT_EQ(got.mnemonic, r.mnemonic) << "label \"" << r.label << "\"";
    }
}

TEST(TabLabels, MnemonicsCompareInAnsiUpperCase)
{
    struct Row {
        unsigned char in;
        unsigned char key;
    };
    // Subtracting 0x20 would do for 0xE9, which gives 0xC9, but not for 0xFF, which must give
    // 0x9F. 0xDF has no capital and stays as it is.
    const Row rows[] = {{'g', 'G'}, {'G', 'G'}, {'/', '/'}, {0xE9, 0xC9}, {0xFF, 0x9F}, {0xDF, 0xDF}};
    for (const Row& r : rows)
        EXPECT_EQ(tabsheet::mnemonicKey(r.in), r.key) << "character " << int(r.in);
}
