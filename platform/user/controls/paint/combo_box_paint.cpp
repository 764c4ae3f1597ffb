// Combo boxes: the field with the chosen entry's text (a drop-down combo's
// edit part), highlighted while a drop-down list has the focus, and the
// arrow button at the right; a drop-down combo leaves a gap between its
// edit part and the button. In the three-dimensional look the field is
// sunken. The open list below the combo is not drawn yet.
#include "platform/gdi/gdi.h"
#include "platform/resources/style_constants.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/controls/paint/control_look.h"
#include "platform/user/controls/paint/control_paint.h"
#include "platform/user/geometry.h"
#include "platform/user/input_api.h"
#include "platform/user/message_api.h"
#include "platform/user/window_api.h"

#include <algorithm>
#include <string>

namespace platform::user {

namespace {

constexpr int kDropDownGap = 2;
constexpr int kMargin = 2;

}  // namespace

void paintComboBox(HWND hwnd, HDC hdc)
{
    RECT client{};
    GetClientRect(hwnd, &client);
    DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    DWORD kind = style & 0x3;
    bool threeDimensional = isThreeDimensional(hwnd);
    HBRUSH background = prepareColors(hwnd, hdc, CTLCOLOR_EDIT);
    FillRect(hdc, &client, background);
    bool hasButton = kind != CBS_SIMPLE;
    int buttonLeft = hasButton ? client.right - kScrollBarWidth : client.right;
    RECT field = rectOf(client.left, client.top,
                        kind == CBS_DROPDOWN ? buttonLeft - kDropDownGap : (hasButton ? buttonLeft + 1 : buttonLeft),
                        client.bottom);
    if (threeDimensional)
        sunkenFrame(hdc, field);
    else
        FrameRect(hdc, &field, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    int inset = threeDimensional ? 2 : 1;
    RECT inside = rectOf(field.left + inset, field.top + inset, field.right - inset, field.bottom - inset);

    char text[512] = {};
    SendMessage(hwnd, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    HGDIOBJ oldFont = selectControlFont(hwnd, hdc);
    SetBkMode(hdc, TRANSPARENT);
    useGrayTextWhenDisabled(hwnd, hdc);
    bool focused = GetFocus() == hwnd;
    RECT textRect = rectOf(inside.left + kMargin, inside.top, inside.right - kMargin, inside.bottom);
    if (focused && kind == CBS_DROPDOWNLIST) {
        // The chosen entry is highlighted in the field, the focus round it.
        RECT mark = rectOf(inside.left + 1, inside.top + 1, inside.right - 1, inside.bottom - 1);
        fillWithSystemColor(hdc, mark, COLOR_HIGHLIGHT);
        SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        DrawText(hdc, text, -1, &textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        DrawFocusRect(hdc, &mark);
    } else {
        DrawText(hdc, text, -1, &textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    SelectObject(hdc, oldFont);
    if (!hasButton)
        return;
    RECT button = rectOf(buttonLeft, client.top, client.right, client.bottom);
    bool dropped = SendMessage(hwnd, CB_GETDROPPEDSTATE, 0, 0) != 0;
    buttonFace(hdc, button, dropped, false, threeDimensional ? 2 : 1);
    int cx = (button.left + button.right - 1) / 2 + (dropped ? 1 : 0);
    int cy = (button.top + button.bottom - 1) / 2 - 1 + (dropped ? 1 : 0);
    int arrowColor = IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT;
    arrowGlyph(hdc, cx, cy, 4, Direction::Down, arrowColor);
    // The Windows 3.1 drop-down arrow stands on a bar.
    if (!threeDimensional)
        fillWithSystemColor(hdc, rectOf(cx - 3, cy + 4, cx + 4, cy + 5), arrowColor);
}

}  // namespace platform::user
