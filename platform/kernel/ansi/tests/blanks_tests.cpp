#include "platform/kernel/ansi/blanks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Blanks, TrimmedDropsTheChosenBlanksAtEachEnd)
{
    struct Row {
        std::string_view text, blanks, both, left, right;
    };
    const Row rows[] = {
        {"  ARDLAW  ", " ", "ARDLAW", "ARDLAW  ", "  ARDLAW"},
        {"a b", " ", "a b", "a b", "a b"},                      // inner blanks stay
        {"   ", " ", "", "", ""},                              // only blanks
        {"", " ", "", "", ""},
        {"\t x\t", " ", "\t x\t", "\t x\t", "\t x\t"},          // a tab is no space
        {"\t x\r\n", " \t\r\n", "x", "x\r\n", "\t x"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(text::trimmed(row.text, row.blanks), row.both) << '"' << row.text << '"';
        EXPECT_EQ(text::trimmedLeft(row.text, row.blanks), row.left) << '"' << row.text << '"';
        EXPECT_EQ(text::trimmedRight(row.text, row.blanks), row.right) << '"' << row.text << '"';
    }
}

TEST(Blanks, InPlaceFormsMoveTheTextToTheStartAndAcceptNull)
{
    char both[] = "  NVRLAW 12 ";
    text::trimInPlace(both);
    EXPECT_STREQ(both, "NVRLAW 12");
    char left[] = "  NVRLAW ";
    text::trimLeftInPlace(left);
    EXPECT_STREQ(left, "NVRLAW ");
    char right[] = "  NVRLAW ";
    text::trimRightInPlace(right);
    EXPECT_STREQ(right, "  NVRLAW");
    char blank[] = "    ";
    text::trimInPlace(blank);
    EXPECT_STREQ(blank, "");
    text::trimInPlace(nullptr);
    text::trimLeftInPlace(nullptr);
    text::trimRightInPlace(nullptr);
}

}  // namespace
