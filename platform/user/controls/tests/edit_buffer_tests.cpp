/*
 * Pins down the contract of EditBuffer and its line layout with plain strings and a fixed-width
 * font, so no window or device context is needed. The layout tests feed text through layoutLines
 * and look positions up in the result with lineOfPosition. The buffer tests each start from a
 * fresh EditBuffer and drive it through edits, checking text, selection and the returned result
 * after each step. Steps within a test build on one another, so their order matters.
 */
#include "platform/user/controls/edit_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::user::EditBuffer;
using platform::user::EditLine;
using platform::user::layoutLines;
using platform::user::lineOfPosition;

namespace {

// A constant advance makes the widths in the tables easy to read: width 32 holds four characters
// and width 64 holds eight.
int eightPixelsEach(std::string_view s) { return static_cast<int>(s.size()) * 8; }

// Turns the start and length of each line back into text, so a failing row prints readable
// strings. The break characters belong to no line.
std::vector<std::string> lineTexts(std::string_view text, int width)
{
    std::vector<std::string> out;
    for (auto& l : layoutLines(text, width, eightPixelsEach))
        out.emplace_back(text.substr(l.start, l.length));
    return out;
}

}  // namespace

TEST(EditLayout, BreaksAtLineBreaksAndWrapsAtTheWidth)
{
    // Width 0 turns wrapping off, leaving only the line breaks. A trailing break opens one more,
    // empty line, and empty text still has one line.
    struct Row {
        const char* text;
        int width;
        std::vector<std::string> lines;
    } rows[] = {
        {"", 0, {""}},
        {"one", 0, {"one"}},
        {"one\r\ntwo", 0, {"one", "two"}},
        {"one\r\n", 0, {"one", ""}},
        {"\r\n\r\n", 0, {"", "", ""}},
        {"aaa bbb ccc", 64, {"aaa bbb ", "ccc"}},    // 8 characters fit
        {"aaaa bbbb", 32, {"aaaa ", "bbbb"}},        // the blank past the edge hangs on the line
        {"abcdefghij", 32, {"abcd", "efgh", "ij"}},  // a word wider than the line is cut
        {"ab cd\r\nef", 24, {"ab ", "cd", "ef"}},
        {"abc", 4, {"a", "b", "c"}},  // not even one character fits
    };
    for (auto& r : rows)
        EXPECT_EQ(lineTexts(r.text, r.width), r.lines) << "text '" << r.text << "' width " << r.width;
}

TEST(EditLayout, FindsTheLineOfAPosition)
{
    auto lines = layoutLines("ab\r\ncd\r\nef", 0, eightPixelsEach);
    EXPECT_EQ(lineOfPosition(lines, 0), 0u);
    EXPECT_EQ(lineOfPosition(lines, 2), 0u);
    EXPECT_EQ(lineOfPosition(lines, 4), 1u);
    EXPECT_EQ(lineOfPosition(lines, 9), 2u);
    EXPECT_EQ(lineOfPosition(lines, 99), 2u);
}

TEST(EditBuffer, TypingStopsAtTheLimitAndSaysSo)
{
    EditBuffer b;
    b.setLimit(5);
    EXPECT_TRUE(b.replaceSelection("abc").changed);
    auto r = b.replaceSelection("defg");
    EXPECT_TRUE(r.changed);
    EXPECT_TRUE(r.truncated);
    EXPECT_EQ(b.text(), "abcde");
    // The buffer is full, so nothing goes in: changed is false while truncated still reports the
    // loss.
    r = b.replaceSelection("x");
    EXPECT_FALSE(r.changed);
    EXPECT_TRUE(r.truncated);
    // Replacing "bc" frees two characters, so 5 - 2 + 2 stays within the limit of 5.
    b.setSelection(1, 3);
    r = b.replaceSelection("XY");
    EXPECT_FALSE(r.truncated) << "the selection's room counts";
    EXPECT_EQ(b.text(), "aXYde");
}

TEST(EditBuffer, SetTextIgnoresTheLimitAndAZeroLimitMeansTheLargest)
{
    EditBuffer b;
    b.setLimit(2);
    b.setText("longer than the limit");
    EXPECT_EQ(b.text(), "longer than the limit");
    b.setLimit(0);
    EXPECT_EQ(b.limit(), EditBuffer::kLargestLimit);
    EXPECT_EQ(EditBuffer().limit(), EditBuffer::kDefaultLimit);
}

TEST(EditBuffer, TruncationNeverSplitsALineBreak)
{
    EditBuffer b;
    // Three characters would end between \r and \n, so the cut moves back to "ab".
    b.setLimit(3);
    auto r = b.replaceSelection("ab\r\n");
    EXPECT_TRUE(r.truncated);
    EXPECT_EQ(b.text(), "ab");
}

TEST(EditBuffer, BackspaceAndDeleteTakeALineBreakWhole)
{
    EditBuffer b;
    b.setText("a\r\nb");
    b.setSelection(3, 3);
    EXPECT_TRUE(b.deleteBackward());
    EXPECT_EQ(b.text(), "ab");
    EXPECT_EQ(b.caret(), 1u);
    b.setText("a\r\nb");
    b.setSelection(1, 1);
    EXPECT_TRUE(b.deleteForward());
    EXPECT_EQ(b.text(), "ab");
    b.setSelection(0, 0);
    EXPECT_FALSE(b.deleteBackward());
    b.setSelection(2, 2);
    EXPECT_FALSE(b.deleteForward());
}

TEST(EditBuffer, SelectionIsClampedAndKeepsItsAnchor)
{
    EditBuffer b;
    b.setText("hello");
    b.setSelection(4, 99);
    EXPECT_EQ(b.selectionStart(), 4u);
    EXPECT_EQ(b.selectionEnd(), 5u);
    // The anchor is 3 and the caret 1. Extending the caret to 0 below keeps the anchor, which
    // gives "hel".
    b.setSelection(3, 1);
    EXPECT_EQ(b.selectionStart(), 1u);
    EXPECT_EQ(b.selectionEnd(), 3u);
    EXPECT_EQ(b.caret(), 1u);
    EXPECT_EQ(b.selectedText(), "el");
    b.moveCaret(0, true);
    EXPECT_EQ(b.selectedText(), "hel");
    b.moveCaret(2, false);
    EXPECT_FALSE(b.hasSelection());
}

TEST(EditBuffer, OneLevelUndoTakesTheLastChangeBackAndForth)
{
    EditBuffer b;
    b.setText("abc");
    // setText leaves nothing to undo; only the later edit does.
    EXPECT_FALSE(b.canUndo());
    b.selectAll();
    b.replaceSelection("new");
    EXPECT_TRUE(b.modified());
    EXPECT_TRUE(b.undo());
    EXPECT_EQ(b.text(), "abc");
    // A second undo swaps the two states again and so acts as a redo.
    EXPECT_TRUE(b.undo());
    EXPECT_EQ(b.text(), "new");
}
