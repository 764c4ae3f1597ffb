// The geometry of a tab switcher as plain functions: how many rows and tabs
// per row, how wide and high a tab is, which row stands where, where a tab
// is drawn, which tab a point hits and where an arrow key leads.
//
// Rows are counted two ways. A tab's row is tab / tabs per row. The rows
// are shown rotated, keeping their cyclic order, so that the current tab's
// row is the bottom one, next to the page: `rowStarts[0]` is the first tab
// of the top row and `rowStarts[rows - 1]` that of the bottom row. Each row
// above the bottom one is shifted 10 pixels further right, like stacked
// index cards; within a row, neighbouring tabs share an edge.
#pragma once

#include <array>
#include <functional>

namespace tabsheet {

constexpr int kMaxRows = 4;
constexpr int kRowShiftPx = 10;
// Below the rows: the top line of the page and its three-dimensional
// highlight, and a line of the page itself.
constexpr int kPageLinesPx = 3;
constexpr int kRowsChoose = -1;

struct LayoutRequest {
    int width = 0;  // the control's client size, pixels
    int height = 0;
    int rows = 1;  // as the parent asked; kRowsChoose: the switcher chooses
    int tabCount = 0;
    int currentTab = 0;
    int slotWidth = 0;   // the widest label in the bold font (used by kRowsChoose)
    int textHeight = 0;  // the bold font's text height (used by kRowsChoose)
};

struct TabLayout {
    int height = 0;  // the control's height; kRowsChoose may lower it, keeping its bottom edge
    int rows = 1;
    int tabsPerRow = 1;
    int rowHeight = 0;
    int tabWidth = 0;
    std::array<int, kMaxRows> rowStarts{};
};

// Right and bottom are outside, as in a RECT.
struct TabBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

TabLayout layoutTabs(const LayoutRequest& request);
// Rotates the rows so that the tab's row is the bottom one.
void rotateRowsTo(TabLayout& layout, int tab);
// Where a row stands, 0 at the top; -1 for a tab beyond the rows.
int displayRowOf(const TabLayout& layout, int tab);
int rowShift(const TabLayout& layout, int displayRow);
TabBox tabBox(const TabLayout& layout, int tab);
// The width of a row of tabs, from its left edge to its right one.
int rowWidth(const TabLayout& layout);
// The bottom of the rows: the page's top line is drawn here.
int rowsBottom(const TabLayout& layout);
// The tab under a point of the client area, or -1.
int tabAt(const TabLayout& layout, int tabCount, int x, int y);

enum class Move { Left, Right, Up, Down };
// Left and right stay in the tab's row and wrap within it; up and down keep
// the position and wrap over the rows. A position without a tab, or one
// `selectable` refuses, is passed over by the same move again. Answers the
// tab reached, or `current` when the move comes back to it.
int moveFrom(const TabLayout& layout, int tabCount, int current, Move move, const std::function<bool(int)>& selectable);

}  // namespace tabsheet
