// The border: the frame of the page below a switcher's tabs. It finds its
// switcher by its own control id (the switcher's border id) among the
// switchers of its parent, draws the frame as wide as the row of tabs with
// a 10-pixel step at its right end for each row behind, lets the mouse
// through to what lies beneath it, and frees the switcher's record when it
// is destroyed.
#include "tabsheet/switcher.h"

#include "tabsheet/tabsheet.h"

#include "platform/gdi/gdi.h"
#include "platform/user/user.h"

namespace tabsheet {

namespace {

HGLOBAL switcherOf(HWND border, const TabsheetState& state)
{
    return findSwitcherOfBorder(state, static_cast<int16_t>(GetDlgCtrlID(border)), GetParent(border));
}

void line(HDC dc, HPEN pen, int x0, int y0, int x1, int y1) { drawLine(dc, pen, x0, y0, x1, y1); }

void drawFrame(HDC dc, const TabLayout& layout, bool threeD, int height)
{
    HPEN frame = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_WINDOWFRAME));
    HPEN highlight = threeD ? CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT)) : 0;
    HPEN shadow = threeD ? CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW)) : 0;
    int right = rowWidth(layout) - 1;
    int bottom = height - 1;
    // The front page; the switcher drew its top line.
    line(dc, frame, 0, 0, 0, bottom);
    line(dc, frame, 0, bottom, right, bottom);
    line(dc, frame, right, 0, right, bottom);
    line(dc, highlight, 1, 0, 1, bottom - 1);
    line(dc, shadow, 2, bottom - 1, right - 1, bottom - 1);
    line(dc, shadow, right - 1, 0, right - 1, bottom - 1);
    // The pages behind, one per row above the bottom one.
    for (int k = 1; k < layout.rows; ++k) {
        int x = right + k * kRowShiftPx;
        int y = bottom - k * kRowShiftPx;
        if (y <= 0)
            break;
        line(dc, frame, x, 0, x, y);
        line(dc, frame, x - kRowShiftPx + 1, y, x, y);
        line(dc, shadow, x - 1, 0, x - 1, y - 1);
        line(dc, shadow, x - kRowShiftPx + 1, y - 1, x - 1, y - 1);
    }
    for (HPEN p : {frame, highlight, shadow})
        if (p)
            DeleteObject(p);
}

void paint(HWND hwnd, const TabsheetState& state)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    if (hdc) {
        Locked<SwitcherRecord> record(switcherOf(hwnd, state));
        if (record) {
            RECT client{};
            GetClientRect(hwnd, &client);
            drawFrame(hdc, layoutOf(*record), (record->flags & kThreeD) != 0, client.bottom);
        }
    }
    EndPaint(hwnd, &ps);
}

// The background behind the page is the switcher's.
LRESULT erase(HWND hwnd, HDC hdc, const TabsheetState& state)
{
    uint16_t flags = 0;
    {
        Locked<SwitcherRecord> record(switcherOf(hwnd, state));
        if (!record)
            return 0;
        flags = record->flags;
    }
    RECT client{};
    GetClientRect(hwnd, &client);
    HBRUSH brush = CreateSolidBrush(backgroundColor(flags));
    if (!brush)
        return 0;
    FillRect(hdc, &client, brush);
    DeleteObject(brush);
    return 1;
}

}  // namespace

}  // namespace tabsheet

using namespace tabsheet;

LRESULT TABBORDERWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    TabsheetState* state = tabsheetState();
    if (!state)
        return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_PAINT: paint(hwnd, *state); return 0;
    case WM_ERASEBKGND:
        if (LRESULT done = erase(hwnd, static_cast<HDC>(wParam), *state))
            return done;
        break;
    // Only a frame drawn round the page: the mouse goes through to the
    // page's controls it lies over, or to the dialog between them.
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_DESTROY:
        if (HGLOBAL record = switcherOf(hwnd, *state))
            releaseRecord(*state, record);
        return 0;
    default: break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
