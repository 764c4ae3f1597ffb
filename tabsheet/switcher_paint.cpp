// Painting a switcher. Everything is drawn into the off-screen bitmap
// first and then copied to the window in one piece, so the tabs never
// flicker. Rows are drawn from the bottom one (next to the page) up.
#include "tabsheet/switcher.h"

#include "platform/gdi/gdi.h"
#include "platform/user/user.h"

#include <algorithm>

namespace tabsheet {

namespace {

constexpr int kBevelPx = 4;
// How far the focus rectangle stands off the label.
constexpr int kFocusMarginXPx = 2;
constexpr int kFocusMarginYPx = 1;

// The label sits one pixel below the middle of its tab.
constexpr int kLabelDropPx = 1;

void line(HDC dc, HPEN pen, int x0, int y0, int x1, int y1) { drawLine(dc, pen, x0, y0, x1, y1); }

struct Pens {
    HPEN frame = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_WINDOWFRAME));
    HPEN highlight = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    HPEN shadow = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    bool threeD = false;
    Pens() = default;
    Pens(const Pens&) = delete;
    Pens& operator=(const Pens&) = delete;
    ~Pens()
    {
        for (HPEN p : {frame, highlight, shadow})
            if (p)
                DeleteObject(p);
    }
};

// One painting of one switcher, into its memory DC.
class SwitcherPainter {
public:
    SwitcherPainter(SwitcherRecord& record, TabEntry* tabs, const TabsheetState& state)
        : record_(record), tabs_(tabs), state_(state), dc_(record.memoryDc), layout_(layoutOf(record))
    {
        pens_.threeD = (record.flags & kThreeD) != 0;
    }

    void paint()
    {
        RECT all{0, 0, record_.width, record_.height};
        HBRUSH background = CreateSolidBrush(backgroundColor(record_.flags));
        if (background) {
            FillRect(dc_, &all, background);
            DeleteObject(background);
        }
        for (int d = layout_.rows - 1; d >= 0; --d) {
            for (int p = 0; p < layout_.tabsPerRow; ++p) {
                int tab = layout_.rowStarts[static_cast<size_t>(d)] + p;
                if (tab < record_.tabCount)
                    drawTab(tab);
            }
            if (d < layout_.rows - 1)
                drawPageBehind(d);
        }
        drawPageTop();
        if (record_.flags & kHasFocus)
            drawFocus();
    }

private:
    bool isCurrent(int tab) const { return tab == record_.currentTab; }

    // A card with bevelled top corners; the bottom row's cards stand on the
    // page's top line, the others on the cards of the row below.
    void drawTab(int tab)
    {
        TabBox box = tabBox(layout_, tab);
        int left = box.left, right = box.right - 1, top = box.top, bottom = box.bottom - 1;
        line(dc_, pens_.frame, left, bottom, left, top + kBevelPx);
        line(dc_, pens_.frame, left, top + kBevelPx, left + kBevelPx, top);
        line(dc_, pens_.frame, left + kBevelPx, top, right - kBevelPx, top);
        line(dc_, pens_.frame, right - kBevelPx, top, right, top + kBevelPx);
        line(dc_, pens_.frame, right, top + kBevelPx, right, bottom);
        if (pens_.threeD) {
            // The current tab runs into the page, so its inner lines go down
            // to the page's highlight line.
            int innerBottom = isCurrent(tab) ? rowsBottom(layout_) + 1 : bottom;
            line(dc_, pens_.highlight, left + 1, innerBottom, left + 1, top + kBevelPx);
            line(dc_, pens_.highlight, left + 1, top + kBevelPx, left + kBevelPx, top + 1);
            line(dc_, pens_.highlight, left + kBevelPx, top + 1, right - kBevelPx, top + 1);
            line(dc_, pens_.shadow, right - kBevelPx + 1, top + 2, right - 1, top + kBevelPx);
            line(dc_, pens_.shadow, right - 1, top + kBevelPx, right - 1, innerBottom);
            if (isCurrent(tab)) {
                line(dc_, pens_.highlight, left + 2, innerBottom, left + 2, top + kBevelPx);
                line(dc_, pens_.highlight, left + 2, top + kBevelPx, left + kBevelPx, top + 2);
                line(dc_, pens_.highlight, left + kBevelPx, top + 2, right - kBevelPx, top + 2);
            }
        }
        drawLabel(tab, box);
    }

    // Each row above the bottom one is the tab row of a page behind: the
    // page's right edge goes on down beside the rows in front of it, and
    // where the row has no tab in its last places, the page's top edge
    // shows there.
    void drawPageBehind(int displayRow)
    {
        int start = layout_.rowStarts[static_cast<size_t>(displayRow)];
        int last = std::min<int>(start + layout_.tabsPerRow, record_.tabCount) - 1;
        int top = (displayRow + 1) * layout_.rowHeight;
        int edge = rowShift(layout_, displayRow) + rowWidth(layout_) - 1;
        if (last < start + layout_.tabsPerRow - 1) {
            int from = last >= start ? tabBox(layout_, last).right - 1 : rowShift(layout_, displayRow);
            line(dc_, pens_.frame, from, top, edge, top);
        }
        line(dc_, pens_.frame, edge, top, edge, record_.height - 1);
        if (pens_.threeD)
            line(dc_, pens_.shadow, edge - 1, top + 1, edge - 1, record_.height - 1);
    }

    SIZE measuredSize(TabEntry& e, const char* text, bool bold)
    {
        int16_t bit = bold ? kMeasuredBold : kMeasuredLight;
        SIZE& size = bold ? e.bold : e.light;
        if (!(e.measured & bit)) {
            DWORD extent = GetTextExtent(dc_, text, e.length);
            size = SIZE{static_cast<int16_t>(LOWORD(extent)), static_cast<int16_t>(HIWORD(extent))};
            e.measured = static_cast<int16_t>(e.measured | bit);
        }
        return size;
    }

    void drawLabel(int tab, const TabBox& box)
    {
        TabEntry& e = tabs_[tab];
        Locked<char> text(e.label);
        if (!text)
            return;
        bool bold = isCurrent(tab);
        HFONT font = bold ? state_.boldFont : state_.lightFont;
        HGDIOBJ oldFont = font ? SelectObject(dc_, font) : 0;
        SIZE size = measuredSize(e, text.get(), bold);
        int x = box.left + (box.right - box.left - size.cx) / 2;
        int y = box.top + (box.bottom - box.top - size.cy) / 2 + kLabelDropPx;
        COLORREF color = !e.enabled ? GetSysColor(COLOR_GRAYTEXT)
                                    : GetSysColor((record_.flags & kThreeD) ? COLOR_BTNTEXT : COLOR_WINDOWTEXT);
        SetTextColor(dc_, color);
        SetBkMode(dc_, TRANSPARENT);
        RECT inside{clampTo16(box.left + 1), clampTo16(box.top + 1), clampTo16(box.right - 1), clampTo16(box.bottom)};
        ExtTextOut(dc_, x, y, ETO_CLIPPED, &inside, text.get(), static_cast<UINT>(e.length), nullptr);
        if (e.enabled && e.mnemonic >= 0 && e.mnemonic < e.length)
            underline(text.get(), e.mnemonic, x, y, color);
        if (isCurrent(tab))
            labelBox_ = RECT{clampTo16(x - kFocusMarginXPx), clampTo16(y - kFocusMarginYPx),
                             clampTo16(x + size.cx + kFocusMarginXPx), clampTo16(y + size.cy + kFocusMarginYPx)};
        if (oldFont)
            SelectObject(dc_, oldFont);
    }

    void underline(const char* text, int index, int x, int y, COLORREF color)
    {
        TEXTMETRIC tm{};
        GetTextMetrics(dc_, &tm);
        int from = x + LOWORD(GetTextExtent(dc_, text, index));
        int to = x + LOWORD(GetTextExtent(dc_, text, index + 1)) - 1;
        HPEN pen = CreatePen(PS_SOLID, 1, color);
        line(dc_, pen, from, y + tm.tmAscent + 1, std::max(from, to), y + tm.tmAscent + 1);
        if (pen)
            DeleteObject(pen);
    }

    // The page's top line under the bottom row, open below the current
    // tab, and the page's sides down to the switcher's bottom edge.
    void drawPageTop()
    {
        int y = rowsBottom(layout_);
        int width = rowWidth(layout_);
        int bottom = record_.height - 1;
        TabBox current = tabBox(layout_, record_.currentTab);
        bool open = record_.currentTab < record_.tabCount && current.right > current.left;
        auto span = [&](HPEN pen, int row, int from, int to) {
            if (!open || to < current.left + 1 || from > current.right - 2) {
                line(dc_, pen, from, row, to, row);
                return;
            }
            if (from <= current.left)
                line(dc_, pen, from, row, current.left, row);
            if (to >= current.right - 1)
                line(dc_, pen, current.right - 1, row, to, row);
        };
        span(pens_.frame, y, 0, width - 1);
        line(dc_, pens_.frame, 0, y, 0, bottom);
        line(dc_, pens_.frame, width - 1, y, width - 1, bottom);
        if (pens_.threeD) {
            span(pens_.highlight, y + 1, 1, width - 2);
            line(dc_, pens_.highlight, 1, y + 1, 1, bottom);
            line(dc_, pens_.shadow, width - 2, y + 1, width - 2, bottom);
        }
    }

    // A dotted frame round the current label, drawn with the library's
    // pattern brush by inverting.
    void drawFocus()
    {
        if (!state_.focusBrush || IsRectEmpty(&labelBox_))
            return;
        SetTextColor(dc_, RGB(0, 0, 0));
        SetBkColor(dc_, RGB(255, 255, 255));
        HGDIOBJ old = SelectObject(dc_, state_.focusBrush);
        const RECT& r = labelBox_;
        int w = r.right - r.left, h = r.bottom - r.top;
        PatBlt(dc_, r.left, r.top, w, 1, PATINVERT);
        PatBlt(dc_, r.left, r.bottom - 1, w, 1, PATINVERT);
        PatBlt(dc_, r.left, r.top + 1, 1, h - 2, PATINVERT);
        PatBlt(dc_, r.right - 1, r.top + 1, 1, h - 2, PATINVERT);
        if (old)
            SelectObject(dc_, old);
    }

    SwitcherRecord& record_;
    TabEntry* tabs_;
    const TabsheetState& state_;
    HDC dc_;
    TabLayout layout_;
    Pens pens_;
    RECT labelBox_{};
};

}  // namespace

void drawLine(HDC dc, HPEN pen, int x0, int y0, int x1, int y1)
{
    if (!pen)
        return;
    auto sign = [](int v) { return v > 0 ? 1 : v < 0 ? -1 : 0; };
    HGDIOBJ old = SelectObject(dc, pen);
    MoveTo(dc, x0, y0);
    int dx = sign(x1 - x0), dy = sign(y1 - y0);
    if (dx == 0 && dy == 0)
        dx = 1;
    LineTo(dc, x1 + dx, y1 + dy);
    SelectObject(dc, old);
}

COLORREF backgroundColor(uint16_t flags) { return GetSysColor((flags & kThreeD) ? COLOR_BTNFACE : COLOR_WINDOW); }

void paintSwitcher(HGLOBAL handle, const TabsheetState& state, HDC hdc)
{
    Locked<SwitcherRecord> record(handle);
    if (!record || !record->memoryDc)
        return;
    Locked<TabEntry> tabs(record->tabs);
    if (record->tabCount > 0 && !tabs)
        return;
    SwitcherPainter(*record, tabs.get(), state).paint();
    BitBlt(hdc, 0, 0, record->width, record->height, record->memoryDc, 0, 0, SRCCOPY);
}

}  // namespace tabsheet
