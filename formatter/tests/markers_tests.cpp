// The screen-layout marks as plain functions of one line.
#include "formatter/markers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace formatter;

namespace {

struct MarkRow {
    std::string line;
    bool expected;
};

// Tries each row in turn and goes on after a mismatch, so one run shows every wrong row; `name`
// and the line are there only to tell the failures apart.
void expectMarks(const char* name, const std::function<bool(std::string_view)>& test,
                 std::initializer_list<MarkRow> rows)
{
    for (const MarkRow& row : rows)
        EXPECT_EQ(test(row.line), row.expected) << name << " of \"" << row.line << "\"";
}

std::string blanks(size_t n) { return std::string(n, ' '); }

}  // namespace

TEST(Markers, FieldHeadings)
{
    // The rows come in pairs on either side of a limit: at most three blanks in front, at most one
    // hyphen, and a colon no later than column 20. Columns count from 1 and include the blanks, so
    // A to S is 19 letters with the colon at column 20, and three blanks leave room for only 16
    // letters.
    expectMarks("isFieldHeading", isFieldHeading,
                {
                    {"OPINION: text", true},                      // column 1
                    {"   OPINION: text", true},                   // three blanks
                    {"    OPINION: text", false},                 // four blanks
                    {"\f\n OPINION: text", true},                 // form feed and line feed count as blanks
                    {"RULING-GIVEN: text", true},                 // hyphenated
                    {"A-B-C: text", false},                       // two hyphens
                    {"MAIN WORDS: text", false},                  // two words
                    {"Opinion: text", false},                     // not capitals
                    {"OPINION2: text", false},                    // a digit
                    {"ABCDEFGHIJKLMNOPQRS: x", true},             // colon at column 20
                    {"ABCDEFGHIJKLMNOPQRST: x", false},           // colon at column 21
                    {blanks(3) + "ABCDEFGHIJKLMNOP: x", true},    // colon at column 20
                    {blanks(3) + "ABCDEFGHIJKLMNOPQ: x", false},  // colon at column 21
                    {"NO COLON HERE", false},
                    {"", false},
                });
}

TEST(Markers, PageLines)
{
    // 60 blanks put the P at column 61, the first that counts. The third row has PAGE at column 61
    // too, but fails because something other than a blank stands before it.
    expectMarks("isPageLine", isPageLine,
                {
                    {blanks(60) + "PAGE 3", true},   // PAGE at column 61
                    {blanks(59) + "PAGE 3", false},  // column 60
                    {blanks(59) + "xPAGE 3", false},
                    {"PAGE 3", false},
                });
    expectMarks("hasPageAbove60", hasPageAbove60,
                {
                    {blanks(60) + "PAGE 3", true},
                    {std::string(60, 'x') + "PAGE 3", true},  // blanks before it or not
                    {std::string(59, 'x') + "PAGE 3", false},
                });
}

TEST(Markers, RunningHeads)
{
    // A head counts as centred when twice its leading blanks plus its text length lies within 3 of
    // 80, so 77 and 83 pass while 76 and 84 fail. The rows with fixed phrases pass without being
    // centred: " LEVEL 1 - 3 CASES" gives only 2 * 1 + 17 = 19. For FOCUS the column is that of
    // the blank before the word, so 61 blanks are needed.
    std::string centred56 = blanks(12) + std::string(56, 'H');  // 2 * 12 + 56 = 80
    expectMarks("isRunningHeadLine", isRunningHeadLine,
                {
                    {centred56, true},
                    {blanks(10) + std::string(56, 'H'), false},            // 76: off by 4
                    {blanks(10) + std::string(57, 'H'), true},             // 77: within 3
                    {blanks(14) + std::string(55, 'H'), true},             // 83: within 3
                    {blanks(14) + std::string(56, 'H'), false},            // 84
                    {std::string(12, 'x') + std::string(56, 'H'), false},  // must begin with a blank
                    {blanks(40), false},                                   // blanks only
                    {" 2ND CASE of Level 1 printed in FULL format.", true},
                    {" LEVEL 1 - 3 CASES", true},
                    {" QUIRASEE Report", true},
                    {"QUIRASEE Report", false},
                    {blanks(61) + "FOCUS", true},   // " FOCUS" at column 61
                    {blanks(60) + "FOCUS", false},  // " FOCUS" at column 60
                    {blanks(65) + "FOCUS on", true},
                });
    // A star goes together with the digits right after it, and the blanks around it stay. In the
    // second text "**12*3" and the lone star both vanish, which leaves two blanks in each gap.
    EXPECT_EQ(withoutStarPaging("SMITH v. JONES, 12 Q.R. 4, *3"), "SMITH v. JONES, 12 Q.R. 4, ");
    EXPECT_EQ(withoutStarPaging("A **12*3 B * C"), "A  B  C");
    EXPECT_EQ(withoutStarPaging("no stars"), "no stars");
}

TEST(Markers, CitationBlockAndDocumentMarks)
{
    expectMarks("isClientLine", isClientLine,
                {{blanks(8) + "CLIENT: HARBOUR", true},
                 {blanks(7) + "CLIENT: HARBOUR", false},
                 {blanks(9) + "CLIENT:", false}});
    // The first test wants the D at column 11 exactly where the row puts it, after ten blanks; the
    // second accepts the word further along the line but not without its colon.
    expectMarks("isDateLineAtColumn11", isDateLineAtColumn11,
                {{blanks(10) + "DATE: MARCH 3", true}, {blanks(9) + "DATE: MARCH 3", false}, {"DATE: MARCH 3", false}});
    expectMarks("isDateLine", isDateLine, {{"DATE: MARCH 3", true}, {"  DECIDED DATE: 3", true}, {"DATE 3", false}});
    expectMarks("isDocumentStart", isDocumentStart,
                {{" 1ST CASE of Level 1 printed in FULL format.", true},
                 {"  LEVEL 1 - 2 CASES", true},
                 {"FULL format", false}});
    // The blank after "CITATION:" is part of the mark, so the same word with a digit right behind
    // it does not end the block.
    expectMarks("endsCitationBlock", endsCitationBlock,
                {{"NUMBER OF CASES FOUND: 2", true}, {"CITATION: 12 Q.R. 4", true}, {"CITATION:12", false}});
    expectMarks("hasSeparator", hasSeparator, {{"  ****----****----", true}, {"***---", false}});
    expectMarks("endsSentence", endsSentence,
                {{"done.", true}, {"done!", true}, {"done?", true}, {"done", false}, {"", false}});
    // The blanks must be adjacent: two runs of five do not add up to a match. A run at the very
    // end of the line counts as well.
    expectMarks("hasSixBlanks", hasSixBlanks,
                {{"a      b", true},
                 {"a     b", false},
                 {"      ", true},
                 {"     ", false},
                 {"ab      ", true},
                 {"abcdefgh      ", true},
                 {"abcde     f     g", false},
                 {"x     " + std::string(" y"), true}});
}

// Long texts (a paragraph being rewrapped runs to a few hundred characters)
// with one run of blanks placed everywhere, also across the 16 and 64
// character blocks the search looks at together.
TEST(Markers, SixBlanksAgreesWithAPlainSearchOnLongLines)
{
    // The lengths lie just below, at and above 64 and then well past it, and the runs just below,
    // at and above six, so that a match can start or end on either side of a block boundary.
    for (size_t length : {size_t{63}, size_t{64}, size_t{65}, size_t{130}, size_t{300}})
        for (size_t run : {size_t{5}, size_t{6}, size_t{7}})
            for (size_t start = 0; start + run <= length; ++start) {
                std::string line;
                // A run of five can still make six by touching one of these single blanks: placed
                // at index 5 it joins the blank at index 4. The expected answer therefore comes
                // from a plain search and not from `run`.
                for (size_t i = 0; i < length; ++i)
                    line += i % 5 == 4 ? ' ' : 'x';  // blanks alone between words
                line.replace(start, run, std::string(run, ' '));
                ASSERT_EQ(hasSixBlanks(line), line.find("      ") != std::string::npos)
                    << "length " << length << ", " << run << " blanks from " << start;
            }
}

TEST(Markers, SixBlanksAgreesWithAPlainSearchOnEveryShortLine)
{
    // Each bit stands for one character, a set bit for a blank, so the 16384 values cover every
    // pattern of 14 characters. The shorter lengths ignore the upper bits and meet the same line
    // repeatedly. With the value 63, length 6 is blanks only and length 11 is six blanks and five
    // x.
    for (unsigned bits = 0; bits < (1u << 14); ++bits)
        for (size_t length : {size_t{6}, size_t{11}, size_t{14}}) {
            std::string line;
            for (size_t i = 0; i < length; ++i)
                line += (bits >> i) & 1 ? ' ' : 'x';
            ASSERT_EQ(hasSixBlanks(line), line.find("      ") != std::string::npos) << "\"" << line << "\"";
        }
}
