/*
 * Checks the tab layout arithmetic without opening a window: how tabs are split into rows, how
 * rows rotate, where boxes and hits fall, and where arrow keys lead. Most tests build a
 * LayoutRequest with request(), pass it to layoutTabs and compare the result with a table of
 * expected values. Row starts are listed from the top row down, and the current tab's row is
 * expected at the bottom.
 */
#include "tabsheet/tab_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

using namespace tabsheet;

namespace {

// Joins the first tab of each row, top row first, so "3,0" means tab 3 starts the top row and tab
// 0 the bottom one. Entries past l.rows are left out.
std::string startsOf(const TabLayout& l)
{
    std::ostringstream out;
    for (int r = 0; r < l.rows; ++r)
        out << (r ? "," : "") << l.rowStarts[static_cast<size_t>(r)];
    return out.str();
}

// The slot width and text height are given only by the cases that pass kRowsChoose; those with a
// fixed row count leave them at 0.
LayoutRequest request(int width, int height, int rows, int tabs, int current, int slot = 0, int textHeight = 0)
{
    LayoutRequest r;
    r.width = width;
    r.height = height;
    r.rows = rows;
    r.tabCount = tabs;
    r.currentTab = current;
    r.slotWidth = slot;
    r.textHeight = textHeight;
    return r;
}

}  // namespace

TEST(TabLayout, RowsTabsAndSizesFollowTheRules)
{
    struct Row {
        const char* what;
        LayoutRequest in;
        int rows, perRow, rowHeight, tabWidth, height;
        const char* starts;  // top row first
    };
    // The expected widths take 10 pixels off for each row above the bottom one, then divide by the
    // places in a row: five tabs in two rows of a 310 wide control give (310 - 10) / 3 = 100. Row
    // heights leave 3 pixels over: (43 - 3) / 2 = 20. In the chosen cases the height is 26 per row
    // unless the control is lower, so two rows take 52 and (52 - 3) / 2 rounds down to 24.
    const Row rows[] = {
        {"four tabs in one row", request(300, 23, 1, 4, 0), 1, 4, 20, 75, 23, "0"},
        {"two tabs in one row take two thirds", request(300, 23, 1, 2, 0), 1, 3, 20, 100, 23, "0"},
        {"two tabs in two rows are not stretched", request(300, 43, 2, 2, 0), 2, 1, 20, 290, 43, "1,0"},
        {"five tabs in two rows", request(310, 43, 2, 5, 0), 2, 3, 20, 100, 43, "3,0"},
        {"more rows than four are four", request(300, 83, 6, 8, 0), 4, 2, 20, 135, 83, "2,4,6,0"},
        {"no rows are one", request(300, 23, 0, 3, 0), 1, 3, 20, 100, 23, "0"},
        {"no tabs at all", request(300, 23, 1, 0, 0), 1, 1, 20, 300, 23, "0"},
        {"chosen: five wide labels in a narrow control make two rows", request(175, 60, kRowsChoose, 5, 0, 50, 13), 2,
         3, 24, 55, 52, "3,0"},
        {"chosen: room for two labels a row makes three rows", request(120, 90, kRowsChoose, 5, 0, 50, 13), 3, 2, 25,
         50, 78, "2,4,0"},
        {"chosen: room for all five makes one row", request(300, 40, kRowsChoose, 5, 0, 50, 13), 1, 5, 23, 60, 26, "0"},
        {"chosen: never more than four rows", request(60, 200, kRowsChoose, 12, 0, 50, 13), 4, 3, 25, 10, 104,
         "3,6,9,0"},
        {"chosen: a low control keeps its height", request(175, 40, kRowsChoose, 5, 0, 50, 13), 2, 3, 18, 55, 40,
         "3,0"},
        {"chosen: two tabs in the one row still take two thirds", request(300, 26, kRowsChoose, 2, 1, 50, 13), 1, 3, 23,
         100, 26, "0"},
        {"the current tab's row is the bottom one", request(310, 43, 2, 5, 4), 2, 3, 20, 100, 43, "0,3"},
        {"a current tab beyond the tabs counts as the last", request(310, 43, 2, 5, 9), 2, 3, 20, 100, 43, "0,3"},
    };
    for (const Row& r : rows) {
        TabLayout got = layoutTabs(r.in);
        EXPECT_EQ(got.rows, r.rows) << r.what;
        EXPECT_EQ(got.tabsPerRow, r.perRow) << r.what;
        EXPECT_EQ(got.rowHeight, r.rowHeight) << r.what;
        EXPECT_EQ(got.tabWidth, r.tabWidth) << r.what;
        EXPECT_EQ(got.height, r.height) << r.what;
        EXPECT_EQ(startsOf(got), r.starts) << r.what;
    }
}

TEST(TabLayout, SelectingRotatesTheRowsInTheirCyclicOrder)
{
    TabLayout l = layoutTabs(request(300, 63, 3, 9, 0));
    // The steps below build on this start, so a wrong one ends the test here.
    ASSERT_EQ(startsOf(l), "3,6,0");
    struct Row {
        int select;
        const char* starts;
    };
    // The same layout is carried from step to step, so the order of these matters. Selecting 4
    // brings row 3 to the bottom, and 5 changes nothing because it is in that row already.
    const Row steps[] = {{4, "6,0,3"}, {5, "6,0,3"}, {1, "3,6,0"}, {8, "0,3,6"}, {2, "3,6,0"}};
    for (const Row& s : steps) {
        rotateRowsTo(l, s.select);
        EXPECT_EQ(startsOf(l), s.starts) << "after selecting " << s.select;
        // Display rows count from 0 at the top, so 2 is the bottom one of three.
        EXPECT_EQ(displayRowOf(l, s.select), 2) << "tab " << s.select << " is in the bottom row";
    }
}

TEST(TabLayout, RowsAboveTheBottomOneAreShiftedAndTabsShareEdges)
{
    TabLayout l = layoutTabs(request(310, 43, 2, 5, 0));  // rows [3,4] over [0,1,2]
    struct Row {
        int tab;
        TabBox box;
    };
    // Neighbours share one pixel column, so tabs 100 wide start at 0, 99 and 198, and the row is 3
    // * 100 - 2 = 298 wide. The top row is moved 10 to the right.
    const Row rows[] = {
        {0, {0, 20, 100, 40}}, {1, {99, 20, 199, 40}}, {2, {198, 20, 298, 40}},
        {3, {10, 0, 110, 20}}, {4, {109, 0, 209, 20}},
    };
    for (const Row& r : rows) {
        TabBox b = tabBox(l, r.tab);
        // Comparing as vectors makes a failure print all four edges.
        EXPECT_EQ((std::vector<int>{b.left, b.top, b.right, b.bottom}),
                  (std::vector<int>{r.box.left, r.box.top, r.box.right, r.box.bottom}))
            << "tab " << r.tab;
    }
    EXPECT_EQ(rowWidth(l), 298);
    EXPECT_EQ(rowsBottom(l), 40);
}

TEST(TabLayout, APointHitsTheTabOfItsRow)
{
    TabLayout l = layoutTabs(request(310, 43, 2, 5, 0));  // rows [3,4] over [0,1,2]
    struct Row {
        int x, y;
        int tab;
    };
    // Hits go by full tab widths, not by the overlapping boxes: x 299 still belongs to tab 2,
    // whose box ends at 298. In the top row, 215 less the shift of 10 falls in the third place,
    // which is empty.
    const Row rows[] = {
        {5, 25, 0},    {105, 25, 1}, {299, 39, 2}, {15, 5, 3}, {115, 5, 4}, {5, 5, -1},  // left of the shifted top row
        {215, 5, -1},   // the top row's third place has no tab
        {305, 25, -1},  // beyond the row's tabs
        {50, 40, -1},   // below the rows: the page's top line
        {50, -1, -1},
    };
    for (const Row& r : rows)
        EXPECT_EQ(tabAt(l, 5, r.x, r.y), r.tab) << "at " << r.x << "," << r.y;
}

TEST(TabLayout, ArrowMovesWrapAndSkip)
{
    struct Row {
        const char* what;
        int tabs, rows, from;
        Move move;
        std::vector<int> disabled;
        int to;
    };
    // With six tabs in two rows the rows are 0 to 2 and 3 to 5, and moves wrap within a row or a
    // column. A move that finds no other selectable tab returns the starting one. In the last
    // case, up from 0 meets the disabled 6 first and goes on to 3.
    const Row rows[] = {
        {"right within the row", 6, 2, 0, Move::Right, {}, 1},
        {"right on the last tab of a row wraps to its first", 6, 2, 2, Move::Right, {}, 0},
        {"left on the first tab wraps to the last", 6, 2, 3, Move::Left, {}, 5},
        {"down goes to the same place in the next row", 6, 2, 1, Move::Down, {}, 4},
        {"down on the last row goes to the first row", 6, 2, 4, Move::Down, {}, 1},
        {"up on the first row goes to the last row", 6, 2, 2, Move::Up, {}, 5},
        {"a place without a tab is passed over", 5, 2, 4, Move::Right, {}, 3},
        {"a column without a tab below comes back: no move", 5, 2, 2, Move::Down, {}, 2},
        {"a disabled tab is passed over", 6, 2, 0, Move::Right, {1}, 2},
        {"disabled tabs in a row are passed over", 6, 2, 0, Move::Left, {2, 1}, 0},
        {"up past a disabled row", 9, 3, 0, Move::Up, {6}, 3},
    };
    for (const Row& r : rows) {
        // The height gives rows of 20 pixels, and the starting tab is also the current one, so its
        // row is at the bottom.
        TabLayout l = layoutTabs(request(330, 3 + 20 * r.rows, r.rows, r.tabs, r.from));
        auto selectable = [&](int tab) {
            return std::find(r.disabled.begin(), r.disabled.end(), tab) == r.disabled.end();
        };
        EXPECT_EQ(moveFrom(l, r.tabs, r.from, r.move, selectable), r.to) << r.what;
    }
}
