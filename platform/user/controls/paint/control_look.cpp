/*
 * Remembers which windows have the three-dimensional look and gives the control painters their
 * shared colours, fonts and shapes. A painter first calls prepareColors, which may let the parent
 * change the DC, then selects the font and applies the grey of a disabled control. The shapes
 * build on each other: fillWithSystemColor paints single strips, bevel makes a frame of four
 * strips, and sunkenFrame nests two bevels. Coordinates are worked out as int and narrowed to 16
 * bits in rectOf. The look is kept in the current machine's service, so painting and marking must
 * run under the same machine.
 */
#include "platform/user/controls/paint/control_look.h"

#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_service.h"
#include "platform/kernel/machine.h"
#include "platform/user/geometry.h"
#include "platform/user/message_api.h"
#include "platform/user/paint_api.h"
#include "platform/user/window_api.h"

#include <set>

namespace platform::user {

namespace {

// The windows CTL3DV2 gave its look to, per machine.
struct ThreeDimensionalWindows {
    explicit ThreeDimensionalWindows(Machine&) {}
    std::set<HWND> windows;
};

ThreeDimensionalWindows& threeDimensional() { return Machine::current().service<ThreeDimensionalWindows>(); }

// The brush is fetched from the GDI service on each use, and nothing here deletes it.
HBRUSH systemBrush(int index) { return gdi::Gdi::current().systemColorBrush(index); }

}  // namespace

// Marking a window twice is the same as marking it once, and unmarking one that was never marked
// does nothing.
void markThreeDimensional(HWND hwnd, bool on)
{
    if (on)
        threeDimensional().windows.insert(hwnd);
    else
        threeDimensional().windows.erase(hwnd);
}

// A handle that is no longer a window answers false, even if it is still in the set.
bool isThreeDimensional(HWND hwnd) { return IsWindow(hwnd) && threeDimensional().windows.count(hwnd) != 0; }

void paintInPaintCycle(HWND hwnd, void (*paint)(HWND, HDC))
{
    PAINTSTRUCT ps{};
    HDC hdc = BeginPaint(hwnd, &ps);
    // Without a DC neither the painter nor EndPaint is called.
    if (!hdc)
        return;
    paint(hwnd, hdc);
    EndPaint(hwnd, &ps);
}

HBRUSH prepareColors(HWND control, HDC hdc, WORD kind)
{
    int face = kind == CTLCOLOR_SCROLLBAR ? COLOR_SCROLLBAR : COLOR_WINDOW;
    // The defaults are set before the parent is asked, so colours it sets in the DC while handling
    // the message stay in force. A parent that answers 0 gets the system brush, but its colours
    // are kept.
    SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(hdc, GetSysColor(face));
    HWND parent = GetParent(control);
    LRESULT answer = parent ? SendMessage(parent, WM_CTLCOLOR, hdc, MAKELPARAM(control, kind)) : 0;
    return answer ? static_cast<HBRUSH>(answer) : systemBrush(face);
}

// The caller must select the returned object back into the DC when it has finished.
HGDIOBJ selectControlFont(HWND control, HDC hdc)
{
    auto font = static_cast<HGDIOBJ>(SendMessage(control, WM_GETFONT, 0, 0));
    return SelectObject(hdc, font ? font : GetStockObject(SYSTEM_FONT));
}

// Call this after anything else that sets the text colour, since the last setting wins. An enabled
// control keeps the colour it has.
void useGrayTextWhenDisabled(HWND control, HDC hdc)
{
    if (!IsWindowEnabled(control))
        SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
}

// RECT holds 16-bit fields, so a value beyond 32767 wraps: 40000 becomes -25536.
RECT rectOf(int left, int top, int right, int bottom)
{
    return RECT{static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(right),
                static_cast<int16_t>(bottom)};
}

void fillWithSystemColor(HDC hdc, const RECT& r, int colorIndex) { FillRect(hdc, &r, systemBrush(colorIndex)); }

// The top and left strips stop a pixel short, so the top right and bottom left corners take the
// second colour. For a 10 by 10 square at 0, 0 the top strip covers columns 0 to 8 and the bottom
// strip 0 to 9.
void bevel(HDC hdc, const RECT& r, int topLeft, int bottomRight)
{
    fillWithSystemColor(hdc, rectOf(r.left, r.top, r.right - 1, r.top + 1), topLeft);
    fillWithSystemColor(hdc, rectOf(r.left, r.top, r.left + 1, r.bottom - 1), topLeft);
    fillWithSystemColor(hdc, rectOf(r.left, r.bottom - 1, r.right, r.bottom), bottomRight);
    fillWithSystemColor(hdc, rectOf(r.right - 1, r.top, r.right, r.bottom), bottomRight);
}

void sunkenFrame(HDC hdc, const RECT& r)
{
    bevel(hdc, r, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
    bevel(hdc, rectOf(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1), COLOR_WINDOWFRAME, COLOR_BTNFACE);
}

void sunkenWindowBorder(HWND hwnd, bool barShown)
{
    auto style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    if (!(style & WS_BORDER))
        return;
    // The border lies outside the client area, so a window DC is needed; its origin is the
    // window's top left corner, hence the frame at 0, 0 with the window's size.
    HDC hdc = GetWindowDC(hwnd);
    if (!hdc)
        return;
    RECT w{};
    GetWindowRect(hwnd, &w);
    // The frame ends short of the right edge by the bar's width less one border, so the two share
    // that border.
    int bar = barShown ? kScrollBarWidth - kBorder : 0;
    sunkenFrame(hdc, rectOf(0, 0, w.right - w.left - bar, w.bottom - w.top));
    ReleaseDC(hwnd, hdc);
}

// Fills the face first and draws the frame and the bevel over it.
void buttonFace(HDC hdc, const RECT& r, bool pressed, bool rounded, int depth)
{
    fillWithSystemColor(hdc, rectOf(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1), COLOR_BTNFACE);
    // Rounded corners are simply not painted, so whatever was there shows through; the caller must
    // have filled the background before.
    int inset = rounded ? 1 : 0;
    fillWithSystemColor(hdc, rectOf(r.left + inset, r.top, r.right - inset, r.top + 1), COLOR_WINDOWFRAME);
    fillWithSystemColor(hdc, rectOf(r.left + inset, r.bottom - 1, r.right - inset, r.bottom), COLOR_WINDOWFRAME);
    fillWithSystemColor(hdc, rectOf(r.left, r.top + inset, r.left + 1, r.bottom - inset), COLOR_WINDOWFRAME);
    fillWithSystemColor(hdc, rectOf(r.right - 1, r.top + inset, r.right, r.bottom - inset), COLOR_WINDOWFRAME);
    RECT in = rectOf(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1);
    // A pressed face has a single line of shadow, whatever `depth` says.
    if (pressed) {
        fillWithSystemColor(hdc, rectOf(in.left, in.top, in.right, in.top + 1), COLOR_BTNSHADOW);
        fillWithSystemColor(hdc, rectOf(in.left, in.top, in.left + 1, in.bottom), COLOR_BTNSHADOW);
        return;
    }
    for (int i = 0; i < depth; ++i) {
        // Each ring lies a pixel inside the last. For a button 20 pixels wide at 0 the first ring
        // spans 1 to 19 and the second 2 to 18.
        RECT ring = rectOf(in.left + i, in.top + i, in.right - i, in.bottom - i);
        fillWithSystemColor(hdc, rectOf(ring.left, ring.bottom - 1, ring.right, ring.bottom), COLOR_BTNSHADOW);
        fillWithSystemColor(hdc, rectOf(ring.right - 1, ring.top, ring.right, ring.bottom), COLOR_BTNSHADOW);
        // The highlight is one pixel narrower per ring than the shadow, as
        // the light falls from the top left.
        fillWithSystemColor(hdc, rectOf(ring.left, ring.top, ring.right - 1, ring.top + 1), COLOR_BTNHIGHLIGHT);
        fillWithSystemColor(hdc, rectOf(ring.left, ring.top, ring.left + 1, ring.bottom - 1), COLOR_BTNHIGHLIGHT);
    }
}

void arrowGlyph(HDC hdc, int x, int y, int size, Direction d, int colorIndex)
{
    // Rows of the triangle from its tip, each one pixel longer at both ends.
    for (int row = 0; row < size; ++row) {
        // Shifts the rows so that the triangle is centred on the point. With size 4 the offsets
        // run from -2 to 1 and the rows are 1, 3, 5 and 7 pixels long; pointing down, the tip is
        // at y + 2 and the base at y - 1.
        int tipOffset = row - size / 2;
        switch (d) {
        case Direction::Up:
            fillWithSystemColor(hdc, rectOf(x - row, y + tipOffset, x + row + 1, y + tipOffset + 1), colorIndex);
            break;
        case Direction::Down:
            fillWithSystemColor(hdc, rectOf(x - row, y - tipOffset, x + row + 1, y - tipOffset + 1), colorIndex);
            break;
        case Direction::Left:
            fillWithSystemColor(hdc, rectOf(x + tipOffset, y - row, x + tipOffset + 1, y + row + 1), colorIndex);
            break;
        case Direction::Right:
            fillWithSystemColor(hdc, rectOf(x - tipOffset, y - row, x - tipOffset + 1, y + row + 1), colorIndex);
            break;
        }
    }
}

}  // namespace platform::user
