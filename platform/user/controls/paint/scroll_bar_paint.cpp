// Scroll bars in the Windows 3.1 look: a black frame, arrow buttons at the
// ends, the shaft in COLOR_SCROLLBAR and a raised square thumb.
#include "platform/gdi/gdi.h"
#include "platform/resources/style_constants.h"
#include "platform/user/controls/paint/control_look.h"
#include "platform/user/controls/paint/control_paint.h"
#include "platform/user/controls/scroll_api.h"
#include "platform/user/geometry.h"
#include "platform/user/paint_api.h"
#include "platform/user/window_api.h"

#include <algorithm>

namespace platform::user {

namespace {
// In pixels. The thumb is never longer than the bar is broad, so a narrower bar shows none either.
constexpr int kShortestThumb = 6;
}  // namespace

// Works in distances along the bar, which `along` turns into rectangles for either direction.
void paintScrollBarShape(HDC hdc, const RECT& r, bool vertical, int minimum, int maximum, int position)
{
    int length = vertical ? r.bottom - r.top : r.right - r.left;
    int breadth = vertical ? r.right - r.left : r.bottom - r.top;
    if (length <= 0 || breadth <= 0)
        return;
    // Half the length at most keeps the buttons from overlapping: breadth 16 and length 20 give
    // arrows of 10 and no shaft.
    int arrow = std::min(breadth, length / 2);
    bool usable = maximum > minimum;
    auto along = [&](int from, int to) {
        return vertical ? rectOf(r.left, r.top + from, r.right, r.top + to)
                        : rectOf(r.left + from, r.top, r.left + to, r.bottom);
    };
    fillWithSystemColor(hdc, r, COLOR_SCROLLBAR);
    FrameRect(hdc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    int glyph = std::max(2, std::min(breadth, arrow) / 4);
    int arrowColor = usable ? COLOR_BTNTEXT : COLOR_GRAYTEXT;
    for (bool first : {true, false}) {
        RECT button = first ? along(0, arrow) : along(length - arrow, length);
        buttonFace(hdc, button, false, false, 1);
        // Right and bottom are exclusive, hence the 1 taken off: a button from 0 to 16 has its
        // middle at 7.
        int cx = (button.left + button.right - 1) / 2, cy = (button.top + button.bottom - 1) / 2;
        Direction d =
            vertical ? (first ? Direction::Up : Direction::Down) : (first ? Direction::Left : Direction::Right);
        arrowGlyph(hdc, cx, cy, glyph + 1, d, arrowColor);
    }
    int shaft = length - 2 * arrow;
    // The thumb is square, or as long as the shaft when that is shorter;
    // a shaft too short for a thumb to be grasped shows none.
    int thumb = std::min(breadth, shaft);
    if (!usable || thumb < kShortestThumb)
        return;
    int clamped = std::clamp(position, minimum, maximum);
    // At the maximum the thumb ends where the last arrow begins. Length 100 and breadth 16 leave a
    // shaft of 68, so position 3 in 0 to 10 starts at 16 + 3 * 52 / 10 = 31. The return above for
    // an unusable range keeps the divisor above 0.
    int start = arrow + (clamped - minimum) * (shaft - thumb) / (maximum - minimum);
    buttonFace(hdc, along(start - 1, start + thumb + 1), false, false, 1);
}

// Returns whether the bar was drawn. A null brush asks for it even with an empty range; it then
// has grey arrows and no thumb.
bool paintOwnVerticalBar(HWND hwnd, int minimum, int maximum, int position, HBRUSH hideWhenUnneeded)
{
    auto style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    if (!(style & WS_VSCROLL))
        return false;
    HDC hdc = GetWindowDC(hwnd);
    if (!hdc)
        return false;
    RECT w{};
    GetWindowRect(hwnd, &w);
    int width = w.right - w.left, height = w.bottom - w.top;
    RECT bar = rectOf(width - kScrollBarWidth, 0, width, height);
    bool shown = maximum > minimum || !hideWhenUnneeded;
    if (shown) {
        paintScrollBarShape(hdc, bar, true, minimum, maximum, position);
    } else {
        // A shown bar covers the border on its side of the window, so hiding it means clearing the
        // strip inside the border and redrawing the three edges it crossed.
        int border = (style & WS_BORDER) ? kBorder : 0;
        RECT inside = rectOf(bar.left, border, width - border, height - border);
        FillRect(hdc, &inside, hideWhenUnneeded);
        if (border) {
            fillWithSystemColor(hdc, rectOf(bar.left, 0, width, kBorder), COLOR_WINDOWFRAME);
            fillWithSystemColor(hdc, rectOf(bar.left, height - kBorder, width, height), COLOR_WINDOWFRAME);
            fillWithSystemColor(hdc, rectOf(width - kBorder, 0, width, height), COLOR_WINDOWFRAME);
        }
    }
    ReleaseDC(hwnd, hdc);
    return shown;
}

void paintScrollBar(HWND hwnd, HDC hdc)
{
    RECT r{};
    GetClientRect(hwnd, &r);
    int16_t minimum = 0, maximum = 0;
    GetScrollRange(hwnd, SB_CTL, &minimum, &maximum);
    bool vertical = (GetWindowLong(hwnd, GWL_STYLE) & SBS_VERT) != 0;
    // Collapsing the local copy gives a disabled bar grey arrows and no thumb; the stored range
    // stays as it was.
    if (!IsWindowEnabled(hwnd))
        maximum = minimum;
    paintScrollBarShape(hdc, r, vertical, minimum, maximum, GetScrollPos(hwnd, SB_CTL));
}

}  // namespace platform::user
