/*
 * Draws a subclassed button by hand: WM_PAINT is answered here between BeginPaint and EndPaint,
 * while other messages go to the previous procedure, so pressing and focus stay with the button
 * itself. Each paint asks the control for its pushed state, and no drawing state is kept from one
 * paint to the next.
 */
#include "core/dialogs/research/about_button.h"

#include "platform/gdi/gdi.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/controls/paint/control_look.h"
#include "platform/user/paint_api.h"
#include "platform/user/user.h"

namespace core::research {

namespace {

constexpr COLORREF kMarkColour = RGB(0, 0, 128);
constexpr COLORREF kMarkTextColour = RGB(255, 255, 255);
// BM_GETSTATE's pushed bit.
constexpr LRESULT kPushed = 0x0004;

}  // namespace

LRESULT AboutButton::windowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return callPrevious(message, wParam, lParam);
    PAINTSTRUCT ps{};
    const HDC hdc = BeginPaint(hwnd(), &ps);
    paint(hdc);
    EndPaint(hwnd(), &ps);
    return 0;
}

void AboutButton::paint(HDC hdc)
{
    RECT r{};
    GetClientRect(hwnd(), &r);
    const bool pressed = (SendMessage(hwnd(), BM_GETSTATE, 0, 0) & kPushed) != 0;
    platform::user::fillWithSystemColor(hdc, r, COLOR_BTNFACE);
    platform::user::buttonFace(hdc, r, pressed, true, 2);
    // The circle keeps four pixels clear on the shorter side. A 40 by 24 face gives size 16, left
    // 12 and top 4; when pressed, both offsets grow by one.
    const int size = (r.bottom < r.right ? r.bottom : r.right) - 8;
    const int shift = pressed ? 1 : 0;
    const int left = (r.right - size) / 2 + shift;
    const int top = (r.bottom - size) / 2 + shift;
    const HBRUSH mark = CreateSolidBrush(kMarkColour);
    const HGDIOBJ oldBrush = SelectObject(hdc, mark);
    Ellipse(hdc, left, top, left + size, top + size);
    // A brush must leave the device context before it is deleted.
    SelectObject(hdc, oldBrush);
    DeleteObject(mark);
    RECT letter = platform::user::rectOf(left, top, left + size, top + size);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, kMarkTextColour);
    const HGDIOBJ oldFont = platform::user::selectControlFont(hwnd(), hdc);
    DrawText(hdc, "i", 1, &letter, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(hdc, oldFont);
    // DrawFocusRect inverts pixels, so it needs the freshly painted face beneath it.
    if (GetFocus() == hwnd()) {
        RECT focus = r;
        InflateRect(&focus, -3, -3);
        DrawFocusRect(hdc, &focus);
    }
}

}  // namespace core::research
