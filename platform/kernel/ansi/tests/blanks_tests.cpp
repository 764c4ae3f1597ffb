/*
 * Checks trimming in its two forms: views, which leave the source alone, and in-place edits of a
 * terminated buffer. The view test runs each row through all three variants with an explicit blank
 * set. The in-place test uses the default set, the space alone, and ends with null pointers, which
 * must simply be accepted.
 */
#include "platform/kernel/ansi/blanks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Blanks, TrimmedDropsTheChosenBlanksAtEachEnd)
{
    struct Row {
        std::string_view text, blanks, both, left, right;
    };
    // The expected columns are both ends, left only, right only.
    const Row rows[] = {
        {"  ARDLAW  ", " ", "ARDLAW", "ARDLAW  ", "  ARDLAW"},
        {"a b", " ", "a b", "a b", "a b"},  // inner blanks stay
        {"   ", " ", "", "", ""},           // only blanks
        {"", " ", "", "", ""},
        {"\t x\t", " ", "\t x\t", "\t x\t", "\t x\t"},  // a tab is no space
        {"\t x\r\n", " \t\r\n", "x", "x\r\n", "\t x"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(platform::ansi::trimmed(row.text, row.blanks), row.both) << '"' << row.text << '"';
        EXPECT_EQ(platform::ansi::trimmedLeft(row.text, row.blanks), row.left) << '"' << row.text << '"';
        EXPECT_EQ(platform::ansi::trimmedRight(row.text, row.blanks), row.right) << '"' << row.text << '"';
    }
}

TEST(Blanks, InPlaceFormsMoveTheTextToTheStartAndAcceptNull)
{
    char both[] = "  NVRLAW 12 ";
    platform::ansi::trimInPlace(both);
    EXPECT_STREQ(both, "NVRLAW 12");
    char left[] = "  NVRLAW ";
    platform::ansi::trimLeftInPlace(left);
    EXPECT_STREQ(left, "NVRLAW ");
    char right[] = "  NVRLAW ";
    platform::ansi::trimRightInPlace(right);
    EXPECT_STREQ(right, "  NVRLAW");
    // Nothing is left to move here, so only the terminator at index 0 makes the buffer empty.
    char blank[] = "    ";
    platform::ansi::trimInPlace(blank);
    EXPECT_STREQ(blank, "");
    platform::ansi::trimInPlace(nullptr);
    platform::ansi::trimLeftInPlace(nullptr);
    platform::ansi::trimRightInPlace(nullptr);
}

}  // namespace
