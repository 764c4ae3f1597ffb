/*
 * Pins down how Document stores line breaks, moves its cursor and treats a selection. The table
 * tests run each row's edits on a fresh document and compare the text with a "|" put in at the
 * cursor. Many rows start from "ab\r\ncd" with the cursor at offset 6, where the mark takes
 * offsets 2 and 3. No move or edit may leave the cursor between those two characters.
 */
#include "standins/wordproc/document.h"

#include <gtest/gtest.h>

#include <functional>

using standin::wordproc::Document;
using standin::wordproc::withParagraphMarks;

namespace {

// The text with the cursor shown as "|".
std::string shown(const Document& d)
{
    // The cursor is an offset into the stored text, marks included: 2 in "ab\r\ncd" shows as
    // "ab|\r\ncd".
    std::string t = d.text();
    t.insert(d.cursor(), "|");
    return t;
}

}  // namespace

TEST(Document, LineBreaksOfEveryKindBecomeParagraphMarks)
{
    struct Row {
        const char* in;
        const char* out;
    };
    // "\r\n" counts as one break, but "\n\r\n" is a lone "\n" followed by a pair, and "\r\r" is
    // two breaks. The fourth row so gets two marks on each side of its "b" line.
    for (Row row : {Row{"a\r\nb", "a\r\nb"}, Row{"a\nb\n", "a\r\nb\r\n"}, Row{"a\rb", "a\r\nb"},
                    Row{"a\n\r\nb\r\r", "a\r\n\r\nb\r\n\r\n"}, Row{"", ""}}) {
        EXPECT_EQ(withParagraphMarks(row.in), row.out) << row.in;
    }
    // The length is given because a plain literal would end at the NUL.
    EXPECT_EQ(withParagraphMarks(std::string_view("a\0b", 3)), "ab") << "NULs are dropped";
}

TEST(Document, EditsAtTheCursorStepOverParagraphMarksWhole)
{
    struct Row {
        const char* what;
        std::function<void(Document&)> edit;
        const char* expected;  // text with the cursor as "|"
    };
    auto typed = [](Document& d) { d.insert("ab\ncd"); };
    const Row rows[] = {
        {"insert leaves the cursor after the text", typed, "ab\r\ncd|"},
        {"backspace over a mark removes both characters",
         [&](Document& d) {
             // Two moves go from offset 6 to 4, the start of "cd"; the backspace then takes
             // offsets 2 and 3 together.
             typed(d);
             d.moveLeft();
             d.moveLeft();
             d.backspace();
         },
         "ab|cd"},
        {"delete before a mark removes both characters",
         [&](Document& d) {
             typed(d);
             d.moveDocumentStart();
             d.moveRight();
             d.moveRight();
             d.deleteForward();
         },
         "ab|cd"},
        {"left from the start of a line lands before the mark",
         [&](Document& d) {
             // The line starts at 4, and one move left gives 2, not 3.
             typed(d);
             d.moveLineStart();
             d.moveLeft();
         },
         "ab|\r\ncd"},
        {"right over a mark lands at the next line",
         [&](Document& d) {
             typed(d);
             d.moveDocumentStart();
             d.moveLineEnd();
             d.moveRight();
         },
         "ab\r\n|cd"},
        {"line start and end",
         [&](Document& d) {
             // ">" goes in at 4, which moves the line's end from 6 to 7, where "<" follows.
             typed(d);
             d.moveLeft();
             d.moveLineStart();
             d.insert(">");
             d.moveLineEnd();
             d.insert("<");
         },
         "ab\r\n>cd<|"},
        {"edits at the ends do nothing",
         [&](Document& d) {
             d.backspace();
             d.deleteForward();
             d.moveLeft();
             d.moveRight();
         },
         "|"},
        {"insert in the middle",
         [&](Document& d) {
             // The lone "\r" is stored as a pair, so three characters put in at offset 1 leave the
             // cursor at 5.
             typed(d);
             d.moveDocumentStart();
             d.moveRight();
             d.insert("X\rY");
         },
         "aX\r\nY|b\r\ncd"},
    };
    for (const Row& row : rows) {
        Document d("Document1");
        row.edit(d);
        EXPECT_EQ(shown(d), row.expected) << row.what;
    }
}

TEST(Document, LinesAndTheCursorPositionForPainting)
{
    Document d("Document1");
    // An empty document still has one empty line, so painting has a row for the cursor.
    EXPECT_EQ(d.lines(), std::vector<std::string>{""});
    EXPECT_EQ(d.cursorPosition(), (std::pair<size_t, size_t>{0, 0}));
    d.insert("one\ntwo\n");
    // The closing mark starts a third, empty line. Positions are line and column counted from 0,
    // hence {2, 0}.
    EXPECT_EQ(d.lines(), (std::vector<std::string>{"one", "two", ""}));
    EXPECT_EQ(d.cursorPosition(), (std::pair<size_t, size_t>{2, 0}));
    // The first move crosses the mark to the end of "two", column 3; the second reaches column 2.
    d.moveLeft();
    d.moveLeft();
    EXPECT_EQ(d.cursorPosition(), (std::pair<size_t, size_t>{1, 2}));
    EXPECT_TRUE(d.modified());
    d.markSaved();
    EXPECT_FALSE(d.modified());
}

TEST(Document, TheSelectionFollowsShiftedMovesAndIsReplacedByWhatIsTyped)
{
    using standin::wordproc::Selecting;
    struct Row {
        const char* what;
        std::function<void(Document&)> edit;
        const char* selected;
        const char* expected;  // text with the cursor as "|"
    };
    auto typed = [](Document& d) { d.insert("ab\ncd"); };
    const Row rows[] = {
        {"shift left twice selects back to the line start",
         [&](Document& d) {
             typed(d);
             d.moveLeft(Selecting::Yes);
             d.moveLeft(Selecting::Yes);
         },
         "cd", "ab\r\n|cd"},
        {"a shifted move over a mark takes the whole mark",
         [&](Document& d) {
             typed(d);
             d.moveLineStart();
             d.moveLeft(Selecting::Yes);
         },
         "\r\n", "ab|\r\ncd"},
        {"typing replaces the selection",
         [&](Document& d) {
             typed(d);
             d.moveUp(Selecting::Yes);
             d.insert("X");
         },
         "", "abX|"},
        {"backspace removes only the selection",
         [&](Document& d) {
             // Only the selected "a" goes; nothing further is deleted before it.
             typed(d);
             d.moveDocumentStart();
             d.moveRight(Selecting::Yes);
             d.backspace();
         },
         "", "|b\r\ncd"},
        {"left alone over a selection lands at its start",
         [&](Document& d) {
             // The cursor goes from 6 to the selection's start at 0, not one step back to 5.
             typed(d);
             d.selectAll();
             d.moveLeft();
         },
         "", "|ab\r\ncd"},
        {"right alone over a selection lands at its end",
         [&](Document& d) {
             // The cursor is already at the selection's end, offset 1, and stays there instead of
             // stepping on to 2.
             typed(d);
             d.moveDocumentStart();
             d.moveRight(Selecting::Yes);
             d.moveRight();
         },
         "", "a|b\r\ncd"},
        {"another move alone drops the selection",
         [&](Document& d) {
             typed(d);
             d.moveLeft(Selecting::Yes);
             d.moveUp();
         },
         "", "a|b\r\ncd"},
        {"select all takes every character",
         [&](Document& d) {
             typed(d);
             d.selectAll();
         },
         "ab\r\ncd", "ab\r\ncd|"},
        {"down past the last line goes to the end, keeping the column short of it",
         [&](Document& d) {
             // The cursor is at column 2 and the line below has one character, so the move ends at
             // offset 6. The selection runs from 2 to there.
             d.insert("abc\nd");
             d.moveDocumentStart();
             d.moveRight();
             d.moveRight();
             d.moveDown(Selecting::Yes);
         },
         "c\r\nd", "abc\r\nd|"},
        {"a cursor placed inside a mark lands before it",
         [&](Document& d) {
             // Offset 3 lies between "\r" and "\n", so the cursor is put back to 2.
             typed(d);
             d.placeCursor(3);
         },
         "", "ab|\r\ncd"},
    };
    for (const Row& row : rows) {
        Document d("Document1");
        row.edit(d);
        EXPECT_EQ(d.selectedText(), row.selected) << row.what;
        EXPECT_EQ(shown(d), row.expected) << row.what;
    }
}
