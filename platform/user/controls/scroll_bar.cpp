// The SCROLLBAR class and the scroll bar functions. A click on an arrow
// tells the owner SB_LINEUP or SB_LINEDOWN, on the shaft SB_PAGEUP or
// SB_PAGEDOWN, a drag of the thumb SB_THUMBTRACK and SB_THUMBPOSITION; the
// release SB_ENDSCROLL. Arrows are as long as a scroll bar is wide, or half
// the bar when it is shorter than two of them.
//
// Its painting is paint/scroll_bar_paint.cpp.
//
// Not written yet: repeating the step while the mouse is held,
// the bars of a window's frame taking the mouse (a window's SB_HORZ and
// SB_VERT keep their range and position only).
#include "platform/user/controls/scroll_api.h"

#include "platform/kernel/machine.h"
#include "platform/user/controls/control_classes.h"
#include "platform/user/controls/control_support.h"
#include "platform/user/controls/paint/control_look.h"
#include "platform/user/controls/paint/control_paint.h"
#include "platform/user/geometry.h"
#include "platform/user/message_api.h"
#include "platform/user/user_system.h"
#include "platform/user/window_api.h"

#include <algorithm>
#include <map>

namespace platform::user {

namespace {

// The minimum may be greater than the maximum, as SetScrollRange stores both as given. The two
// setters keep the position between the smaller and the larger.
struct ScrollRange {
    int16_t minimum = 0;
    int16_t maximum = 100;
    int16_t position = 0;
};

// Lives from WM_NCCREATE to WM_NCDESTROY. Tracking implies pressed: a drag starts only after a
// press, and both are cleared together.
struct ScrollBarState : ControlState {
    ScrollRange range;
    bool tracking = false;  // the thumb is being dragged
    bool pressed = false;   // the mouse went down on the bar
};

// The bars of ordinary windows (SB_HORZ, SB_VERT), by window and bar.
struct WindowScrollBars {
    explicit WindowScrollBars(Machine&) {}
    std::map<std::pair<HWND, int>, ScrollRange> bars;
};

// Null means an unknown window, a control without scroll bar state or an unknown bar code. The
// window is checked first so that the map gains no entry for a handle that has no record.
ScrollRange* rangeOf(HWND hwnd, int bar)
{
    if (!recordOf(hwnd))
        return nullptr;
    if (bar == SB_CTL) {
        auto* st = stateOf<ScrollBarState>(hwnd);
        return st ? &st->range : nullptr;
    }
    if (bar != SB_HORZ && bar != SB_VERT)
        return nullptr;
    // The first use of a bar creates its entry, so even a plain read of an untouched one gives 0
    // to 100 at position 0.
    return &Machine::current().service<WindowScrollBars>().bars[{hwnd, bar}];
}

bool vertical(HWND hwnd) { return (styleOf(hwnd) & SBS_VERT) != 0; }

// SendMessage returns only after the owner has handled the code, and the owner may change the
// range or destroy the bar meanwhile. Callers therefore finish with their state before calling. A
// negative position travels as its 16-bit pattern, -1 as 0xFFFF.
void tellOwner(HWND hwnd, WPARAM code, int16_t position)
{
    Window* w = recordOf(hwnd);
    if (!w)
        return;
    HWND owner = w->parent ? w->parent : w->owner;
    if (owner)
        SendMessage(owner, vertical(hwnd) ? WM_VSCROLL : WM_HSCROLL, code,
                    MAKELPARAM(static_cast<WORD>(position), hwnd));
}

// Distances in pixels from the top or left end of the client area.
struct BarLayout {
    int length = 0;  // along the bar
    int arrow = 0;
    int thumbStart = 0;
    int thumbLength = 0;
};

BarLayout layoutOf(HWND hwnd, const ScrollRange& r)
{
    RECT c{};
    GetClientRect(hwnd, &c);
    BarLayout l;
    l.length = vertical(hwnd) ? c.bottom - c.top : c.right - c.left;
    // On a bar shorter than two arrows the halves meet and the thumb shrinks to nothing: length 20
    // gives two arrows of 10, and a click then always hits one of them.
    l.arrow = std::min(kScrollBarWidth, l.length / 2);
    int shaft = l.length - 2 * l.arrow;
    l.thumbLength = std::min(kScrollBarWidth, std::max(0, shaft));
    int span = r.maximum - r.minimum;
    int travel = std::max(0, shaft - l.thumbLength);
    // An empty or reversed range leaves the thumb against the first arrow and avoids dividing by
    // zero.
    l.thumbStart = l.arrow + (span > 0 ? (r.position - r.minimum) * travel / span : 0);
    return l;
}

// The reverse of layoutOf, with the pointer taken as the middle of the thumb. With length 100,
// arrows and thumb of 16 and a range of 0 to 10, a pointer at 55 gives offset 31 of 52, and 31 *
// 10 / 52 is cut down to 5. Beyond the ends the offset is clamped, so the result stays within the
// range.
int16_t positionAt(const BarLayout& l, const ScrollRange& r, int along)
{
    int travel = std::max(1, l.length - 2 * l.arrow - l.thumbLength);
    int offset = std::clamp(along - l.arrow - l.thumbLength / 2, 0, travel);
    return static_cast<int16_t>(r.minimum + offset * (r.maximum - r.minimum) / travel);
}

void onButtonDown(HWND hwnd, ScrollBarState& st, LPARAM lParam)
{
    if (GetWindowLong(hwnd, GWL_STYLE) & WS_TABSTOP)
        SetFocus(hwnd);
    int along = vertical(hwnd) ? static_cast<int16_t>(HIWORD(lParam)) : static_cast<int16_t>(LOWORD(lParam));
    BarLayout l = layoutOf(hwnd, st.range);
    // Capture and pressed are set before the owner is told, since its handler may send this bar
    // WM_CANCELMODE, which has to find them set to undo them.
    SetCapture(hwnd);
    st.pressed = true;
    // The arrows are tested first, then the shaft on either side of the thumb. A press on the
    // thumb sends nothing; the owner first hears of it from the next mouse move or the release.
    if (along < l.arrow)
        tellOwner(hwnd, SB_LINEUP, 0);
    else if (along >= l.length - l.arrow)
        tellOwner(hwnd, SB_LINEDOWN, 0);
    else if (along < l.thumbStart)
        tellOwner(hwnd, SB_PAGEUP, 0);
    else if (along >= l.thumbStart + l.thumbLength)
        tellOwner(hwnd, SB_PAGEDOWN, 0);
    else
        st.tracking = true;
}

void onButtonUp(HWND hwnd, ScrollBarState& st, LPARAM lParam)
{
    // A release whose press began elsewhere, or was cancelled, is ignored and sends no
    // SB_ENDSCROLL.
    if (!st.pressed)
        return;
    st.pressed = false;
    if (GetCapture() == hwnd)
        ReleaseCapture();
    if (st.tracking) {
        st.tracking = false;
        int along = vertical(hwnd) ? static_cast<int16_t>(HIWORD(lParam)) : static_cast<int16_t>(LOWORD(lParam));
        tellOwner(hwnd, SB_THUMBPOSITION, positionAt(layoutOf(hwnd, st.range), st.range, along));
    }
    tellOwner(hwnd, SB_ENDSCROLL, 0);
}

}  // namespace

LRESULT scrollBarWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The state has to exist before the lookup below. Messages arriving without it go to
    // DefWindowProc.
    if (message == WM_NCCREATE)
        controlStates().make<ScrollBarState>(hwnd);
    auto* st = stateOf<ScrollBarState>(hwnd);
    if (!st)
        return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_PAINT: paintInPaintCycle(hwnd, paintScrollBar); return 0;
    // The state is gone after drop, so st must not be used beyond this point.
    case WM_NCDESTROY: controlStates().drop(hwnd); return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    // The second press of a quick pair arrives as a double click; treating it as a press makes
    // fast clicking step every time.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: onButtonDown(hwnd, *st, lParam); return 0;
    case WM_MOUSEMOVE:
        if (st->tracking) {
            // The signed casts matter here: with the mouse captured, the pointer can be left of or
            // above the bar, giving negative coordinates. The drag only reports positions; the
            // thumb moves when the owner calls SetScrollPos.
            int along = vertical(hwnd) ? static_cast<int16_t>(HIWORD(lParam)) : static_cast<int16_t>(LOWORD(lParam));
            tellOwner(hwnd, SB_THUMBTRACK, positionAt(layoutOf(hwnd, st->range), st->range, along));
        }
        return 0;
    case WM_LBUTTONUP: onButtonUp(hwnd, *st, lParam); return 0;
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_UP:
        case VK_LEFT: tellOwner(hwnd, SB_LINEUP, 0); return 0;
        case VK_DOWN:
        case VK_RIGHT: tellOwner(hwnd, SB_LINEDOWN, 0); return 0;
        case VK_PRIOR: tellOwner(hwnd, SB_PAGEUP, 0); return 0;
        case VK_NEXT: tellOwner(hwnd, SB_PAGEDOWN, 0); return 0;
        case VK_HOME: tellOwner(hwnd, SB_TOP, 0); return 0;
        case VK_END: tellOwner(hwnd, SB_BOTTOM, 0); return 0;
        default: return 0;
        }
    // The same eight keys as in WM_KEYDOWN; a key added there needs its SB_ENDSCROLL here.
    case WM_KEYUP:
        if (wParam == VK_UP || wParam == VK_DOWN || wParam == VK_LEFT || wParam == VK_RIGHT || wParam == VK_PRIOR ||
            wParam == VK_NEXT || wParam == VK_HOME || wParam == VK_END)
            tellOwner(hwnd, SB_ENDSCROLL, 0);
        return 0;
    case WM_KILLFOCUS:
    case WM_CANCELMODE:
        // Ends the press without telling the owner; the button release that follows finds pressed
        // false and does nothing.
        if (st->pressed) {
            st->pressed = st->tracking = false;
            if (GetCapture() == hwnd)
                ReleaseCapture();
        }
        return 0;
    case WM_ENABLE: repaint(hwnd); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace platform::user

using platform::user::rangeOf;

int16_t SetScrollPos(HWND hwnd, int bar, int16_t position, BOOL redraw)
{
    auto* r = rangeOf(hwnd, bar);
    if (!r)
        return 0;
    int16_t old = r->position;
    // std::clamp needs its bounds in order, and the stored range may be reversed.
    int16_t low = std::min(r->minimum, r->maximum), high = std::max(r->minimum, r->maximum);
    r->position = std::clamp(position, low, high);
    if (redraw)
        platform::user::repaint(hwnd);
    return old;
}

int16_t GetScrollPos(HWND hwnd, int bar)
{
    auto* r = rangeOf(hwnd, bar);
    return r ? r->position : 0;
}

void SetScrollRange(HWND hwnd, int bar, int16_t minimum, int16_t maximum, BOOL redraw)
{
    auto* r = rangeOf(hwnd, bar);
    if (!r)
        return;
    r->minimum = minimum;
    r->maximum = maximum;
    int16_t low = std::min(minimum, maximum), high = std::max(minimum, maximum);
    // A narrower range pulls the position in with it: 80 becomes 50 when the range changes to 0 to
    // 50.
    r->position = std::clamp(r->position, low, high);
    if (redraw)
        platform::user::repaint(hwnd);
}

void GetScrollRange(HWND hwnd, int bar, int16_t* minimum, int16_t* maximum)
{
    // Either pointer may be null when the caller wants only one end; an unknown bar reads as 0 and
    // 0.
    auto* r = rangeOf(hwnd, bar);
    if (minimum)
        *minimum = r ? r->minimum : 0;
    if (maximum)
        *maximum = r ? r->maximum : 0;
}

void ShowScrollBar(HWND hwnd, int bar, BOOL show)
{
    if (bar == SB_CTL) {
        ShowWindow(hwnd, show ? SW_SHOWNA : SW_HIDE);
        return;
    }
    platform::user::Window* w = platform::user::recordOf(hwnd);
    if (!w)
        return;
    // Any code other than SB_HORZ and SB_VERT selects both bars. Only the style bits change here;
    // paintOwnVerticalBar reads WS_VSCROLL when it next paints.
    DWORD bits = (bar == SB_HORZ ? WS_HSCROLL : bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL | WS_VSCROLL);
    w->style = show ? (w->style | bits) : (w->style & ~bits);
}
