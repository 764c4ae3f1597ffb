/*
 * Works out a TabLayout from the control's size and tab count and answers questions about it.
 * layoutTabs builds the layout, and rotateRowsTo afterwards changes nothing but the order of
 * rowStarts. displayRowOf finds a tab's place in that order, which tabBox and rotateRowsTo build
 * on, while tabAt goes the other way, from a point to a tab. moveFrom works on the unrotated rows,
 * so the rotation does not affect where an arrow key leads.
 */
#include "tabsheet/tab_layout.h"

#include <algorithm>

namespace tabsheet {

namespace {

// Five tabs at three a row give (5 + 3 - 1) / 3 = 2 rows.
int roundedUpQuotient(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

}  // namespace

TabLayout layoutTabs(const LayoutRequest& request)
{
    TabLayout out;
    int tabs = std::max(0, request.tabCount);
    int width = std::max(0, request.width);
    out.height = std::max(0, request.height);
    if (request.rows == kRowsChoose) {
        int slot = std::max(1, request.slotWidth);
        int perRow = std::max(1, width / slot);
        out.rows = std::clamp(roundedUpQuotient(tabs, perRow), 1, kMaxRows);
        // Two text heights a row are enough; a higher control gives up the
        // rest at its top.
        int needed = out.rows * 2 * request.textHeight;
        if (request.textHeight > 0 && needed < out.height)
            out.height = needed;
    } else {
        out.rows = std::clamp(request.rows, 1, kMaxRows);
    }
    // Two tabs alone in a row take two thirds of it, not all of it.
    if (out.rows == 1 && tabs == 2)
        out.tabsPerRow = 3;
    else
        out.tabsPerRow = std::max(1, roundedUpQuotient(tabs, out.rows));
    // A control 43 pixels high with two rows gives (43 - 3) / 2 = 20.
    out.rowHeight = std::max(0, out.height - kPageLinesPx) / out.rows;
    // The bottom row is not shifted, so one shift fewer than the rows is taken off: 310 pixels and
    // two rows of three give (310 - 20 + 10) / 3 = 100.
    out.tabWidth = std::max(0, (width - out.rows * kRowShiftPx + kRowShiftPx) / out.tabsPerRow);
    for (int r = 0; r < out.rows; ++r)
        out.rowStarts[static_cast<size_t>(r)] = r * out.tabsPerRow;
    rotateRowsTo(out, std::clamp(request.currentTab, 0, std::max(0, tabs - 1)));
    return out;
}

int displayRowOf(const TabLayout& layout, int tab)
{
    if (tab < 0 || layout.tabsPerRow <= 0)
        return -1;
    int start = tab / layout.tabsPerRow * layout.tabsPerRow;
    for (int d = 0; d < layout.rows; ++d)
        if (layout.rowStarts[static_cast<size_t>(d)] == start)
            return d;
    return -1;
}

void rotateRowsTo(TabLayout& layout, int tab)
{
    int d = displayRowOf(layout, tab);
    if (d < 0)
        return;
    // Copied first because the loop overwrites starts it still has to read. Starts 0, 3 turned to
    // tab 0 become 3, 0; a row already at the bottom stays there.
    auto old = layout.rowStarts;
    for (int i = 0; i < layout.rows; ++i)
        layout.rowStarts[static_cast<size_t>(i)] = old[static_cast<size_t>((i + d + 1) % layout.rows)];
}

int rowShift(const TabLayout& layout, int displayRow) { return (layout.rows - 1 - displayRow) * kRowShiftPx; }

TabBox tabBox(const TabLayout& layout, int tab)
{
    int d = displayRowOf(layout, tab);
    if (d < 0)
        return {};
    int position = tab % layout.tabsPerRow;
    TabBox box;
    box.left = rowShift(layout, d) + position * (layout.tabWidth - 1);
    box.right = box.left + layout.tabWidth;
    box.top = d * layout.rowHeight;
    box.bottom = box.top + layout.rowHeight;
    return box;
}

int rowWidth(const TabLayout& layout) { return layout.tabsPerRow * (layout.tabWidth - 1) + 1; }

int rowsBottom(const TabLayout& layout) { return layout.rows * layout.rowHeight; }

int tabAt(const TabLayout& layout, int tabCount, int x, int y)
{
    if (layout.rowHeight <= 0 || layout.tabWidth <= 0 || y < 0 || y >= rowsBottom(layout))
        return -1;
    int d = y / layout.rowHeight;
    int inRow = x - rowShift(layout, d);
    // Must come before the division, which rounds toward zero: -5 / 100 would be column 0.
    if (inRow < 0)
        return -1;
    int column = inRow / layout.tabWidth;
    if (column >= layout.tabsPerRow)
        return -1;
    int tab = layout.rowStarts[static_cast<size_t>(d)] + column;
    return tab < tabCount ? tab : -1;
}

int moveFrom(const TabLayout& layout, int tabCount, int current, Move move, const std::function<bool(int)>& selectable)
{
    int perRow = layout.tabsPerRow;
    if (perRow <= 0 || current < 0 || current >= tabCount)
        return current;
    int row = current / perRow;
    int position = current % perRow;
    // Every move cycles through at most rows x tabs-per-row places before
    // it is back where it started.
    for (int step = 0; step < layout.rows * perRow; ++step) {
        switch (move) {
        case Move::Left: position = (position + perRow - 1) % perRow; break;
        case Move::Right: position = (position + 1) % perRow; break;
        case Move::Up: row = (row + layout.rows - 1) % layout.rows; break;
        case Move::Down: row = (row + 1) % layout.rows; break;
        }
        int tab = row * perRow + position;
        // Tested before `selectable`, so that coming back to the current tab ends the search even
        // when that tab is disabled.
        if (tab == current)
            return current;
        // The bound is tested first, so `selectable` is not given an index past the tabs.
        if (tab < tabCount && selectable(tab))
            return tab;
    }
    return current;
}

}  // namespace tabsheet
