/*
 * Checks the text layout arithmetic with no machine, font or drawing surface involved.
 * parsePrefixes turns ampersand markup into shown text, underline flags and a mnemonic position;
 * layoutText breaks a text into lines, places them in a box and reports the extent. Widths come
 * from a made-up TextMeasure with round numbers, so expected positions can be worked out by hand.
 */
#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/prefixed_text.h"
#include "platform/gdi/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::gdi::Box;
using platform::gdi::layoutText;
using platform::gdi::parsePrefixes;
using platform::gdi::TextLayout;
using platform::gdi::TextMeasure;

namespace {

// Every character 10 pixels wide, a space 5, lines 12 high, tabs every 8 x 10.
TextMeasure fixedMeasure()
{
    TextMeasure m;
    m.lineHeight = 12;
    m.averageWidth = 10;
    // The tab character has no case of its own and counts 10 pixels, which the unexpanded tab test
    // relies on.
    m.advance = [](unsigned char c) { return c == ' ' ? 5 : 10; };
    return m;
}

std::vector<std::string> linesOf(const TextLayout& layout)
{
    std::vector<std::string> out;
    for (auto& l : layout.lines)
        out.push_back(l.text);
    return out;
}

// Gives one mark per shown character, so a row's expected string lines up column by column with
// its text and also pins the number of flags.
std::string underlinesOf(const platform::gdi::PrefixedText& p)
{
    std::string out;
    for (bool u : p.underlined)
        out.push_back(u ? '^' : ' ');
    return out;
}

}  // namespace

TEST(Mnemonics, PrefixesAreReadAsDrawTextReadsThem)
{
    struct Row {
        const char* label;
        const char* shown;
        const char* underlined;
        int mnemonic;
    };
    // The mnemonic is an index into the shown text, not the label: "Save/&Download" gives 5. Pairs
    // are read from the left, so "&&&x" is a literal ampersand followed by a marked x at index 1.
    // With several marks all are underlined but the first supplies the mnemonic, and a lone
    // ampersand at the end disappears.
    const Row rows[] = {
        {"&General", "General", "^      ", 0},
        {"Save/&Download", "Save/Download", "     ^       ", 5},
        {"&&Co", "&Co", "   ", -1},
        {"Fish && &Chips", "Fish & Chips", "       ^    ", 7},
        {"&&&x", "&x", " ^", 1},
        {"&a&b", "ab", "^^", 0},
        {"end&", "end", "   ", -1},
        {"&", "", "", -1},
        {"", "", "", -1},
        {"plain", "plain", "     ", -1},
    };
    for (const auto& r : rows) {
        auto p = parsePrefixes(r.label);
        EXPECT_EQ(p.text, r.shown) << r.label;
        EXPECT_EQ(underlinesOf(p), r.underlined) << r.label;
        EXPECT_EQ(p.mnemonic, r.mnemonic) << r.label;
    }
}

TEST(TextLayout, LinesBreakAtLineEndsAndWordsWrapAtSpaces)
{
    struct Row {
        const char* name;
        const char* text;
        UINT format;
        int width;
        std::vector<std::string> lines;
    };
    // A line that exactly fills the width still fits, as the 65 pixel row shows. In "aa bbbb" the
    // second word would end at 20 + 5 + 40 = 65, past 40, so it moves down as a whole.
    const std::vector<Row> rows = {
        {"one line", "abc", DT_LEFT, 100, {"abc"}},
        {"LF, CR LF and CR each end a line", "a\nb\r\nc\rd", DT_LEFT, 100, {"a", "b", "c", "d"}},
        {"an empty line between two", "a\n\nb", DT_LEFT, 100, {"a", "", "b"}},
        {"single line keeps line ends as characters", "a\nb", DT_SINGLELINE, 100, {"a\nb"}},
        {"no word break: a long line stays whole", "aaa bbb ccc", DT_LEFT, 40, {"aaa bbb ccc"}},
        // "aaa bbb" is 30 + 5 + 30 = 65 pixels.
        {"words wrap at the last space that fits", "aaa bbb ccc", DT_WORDBREAK, 65, {"aaa bbb", "ccc"}},
        {"a word that overflows midway moves whole to the next line", "aa bbbb", DT_WORDBREAK, 40, {"aa", "bbbb"}},
        {"spaces at a break belong to no line", "aaa   bbb", DT_WORDBREAK, 40, {"aaa", "bbb"}},
        {"a word wider than the rectangle stays whole", "abcdefgh ij", DT_WORDBREAK, 30, {"abcdefgh", "ij"}},
        {"wrapping happens per paragraph", "aa bb\ncc", DT_WORDBREAK, 25, {"aa", "bb", "cc"}},
        {"prefixes are gone before wrapping", "&aa &bb", DT_WORDBREAK, 20, {"aa", "bb"}},
        {"an empty text has no lines", "", DT_LEFT, 100, {}},
    };
    for (const auto& r : rows) {
        auto layout = layoutText(r.text, r.format, Box{0, 0, r.width, 200}, fixedMeasure());
        EXPECT_EQ(linesOf(layout), r.lines) << r.name;
    }
}

TEST(TextLayout, LinesArePlacedAsTheFormatSays)
{
    struct Row {
        const char* name;
        UINT format;
        // The result is the distance from the top of the box to the bottom of the text. Vertically
        // centred, y = 20 + (40 - 12) / 2 = 34 and the result is 34 + 12 - 20 = 26; at the bottom,
        // y = 60 - 12 = 48 and the result is 40.
        int x, y, result;
    };
    // "ab" is 20 wide and 12 high in a rectangle 100 x 40 at (10, 20).
    const Row rows[] = {
        {"left and top", DT_LEFT, 10, 20, 12},
        {"centred", DT_CENTER, 50, 20, 12},
        {"right", DT_RIGHT, 90, 20, 12},
        {"vertically centred on a single line", DT_SINGLELINE | DT_VCENTER, 10, 34, 26},
        {"bottom on a single line", DT_SINGLELINE | DT_BOTTOM, 10, 48, 40},
        {"vertical centring needs a single line", DT_VCENTER, 10, 20, 12},
    };
    for (const auto& r : rows) {
        auto layout = layoutText("ab", r.format, Box{10, 20, 110, 60}, fixedMeasure());
        // The checks below index the first line, so a wrong line count has to stop the test.
        ASSERT_EQ(layout.lines.size(), 1u) << r.name;
        EXPECT_EQ(layout.lines[0].x, r.x) << r.name;
        EXPECT_EQ(layout.lines[0].y, r.y) << r.name;
        EXPECT_EQ(layout.result, r.result) << r.name;
    }
}

TEST(TextLayout, TheMeasuredRectangleBoundsTheWidestLine)
{
    auto m = fixedMeasure();
    // The box given is a single pixel, so the extent must come from the text: 5 + 30 = 35 and 5 +
    // 12 = 17. Just the top left corner is taken over.
    auto one = layoutText("a&&b", DT_SINGLELINE, Box{5, 5, 6, 6}, m);
    EXPECT_EQ(one.extent, (Box{5, 5, 35, 17})) << "\"a&b\": three characters of 10";
    auto two = layoutText("abc\nd", DT_LEFT, Box{0, 0, 1, 1}, m);
    EXPECT_EQ(two.extent, (Box{0, 0, 30, 24}));
    EXPECT_EQ(two.result, 24);
    // "aa bb" takes 45 of the 50 pixels and "cc" would need 70, so there are two lines. The extent
    // ends at 45, the widest line, not at the wrapping width.
    auto wrapped = layoutText("aa bb cc", DT_WORDBREAK, Box{0, 0, 50, 0}, m);
    EXPECT_EQ(wrapped.extent, (Box{0, 0, 45, 24})) << "\"aa bb\" and \"cc\"";
    auto noPrefix = layoutText("a&&b", DT_SINGLELINE | DT_NOPREFIX, Box{0, 0, 1, 1}, m);
    EXPECT_EQ(noPrefix.extent.right, 40) << "all four characters shown";
}

TEST(TextLayout, TabsExpandToStopsWhenAsked)
{
    auto m = fixedMeasure();
    auto expanded = layoutText("a\tb", DT_EXPANDTABS, Box{0, 0, 500, 20}, m);
    ASSERT_EQ(expanded.lines.size(), 1u);
    // Offsets are the left edges of the characters: the tab itself starts at 10, and the b lands
    // on the stop at 8 x 10 = 80.
    EXPECT_EQ(expanded.lines[0].offsets, (std::vector<int>{0, 10, 80})) << "stops every eight average characters";
    // With DT_TABSTOP the second byte of the format carries the tab width, here 3 average
    // characters or 30 pixels.
    auto sized = layoutText("a\tb", DT_EXPANDTABS | DT_TABSTOP | (3 << 8), Box{0, 0, 500, 20}, m);
    EXPECT_EQ(sized.lines[0].offsets, (std::vector<int>{0, 10, 30})) << "DT_TABSTOP: three characters";
    auto plain = layoutText("a\tb", DT_LEFT, Box{0, 0, 500, 20}, m);
    EXPECT_EQ(plain.lines[0].offsets, (std::vector<int>{0, 10, 20})) << "unexpanded, a tab is a character";
}
