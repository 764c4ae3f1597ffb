// Statics: texts aligned left, centred or right (word-wrapped unless
// SS_SIMPLE or SS_LEFTNOWORDWRAP, "&" underlining the next character
// unless SS_NOPREFIX), and the filled and framed rectangles: black in the
// window frame colour, grey in the desktop colour, white in the window
// colour. Icons draw nothing until icon pixels are read.
#include "platform/gdi/gdi.h"
#include "platform/resources/style_constants.h"
#include "platform/user/controls/paint/control_look.h"
#include "platform/user/controls/paint/control_paint.h"
#include "platform/user/window_api.h"

#include <string>

namespace platform::user {

namespace {

int colorOfShape(DWORD type)
{
    switch (type) {
    case SS_BLACKRECT:
    case SS_BLACKFRAME: return COLOR_WINDOWFRAME;
    case SS_GRAYRECT:
    case SS_GRAYFRAME: return COLOR_BACKGROUND;
    default: return COLOR_WINDOW;
    }
}

UINT formatOf(DWORD style)
{
    UINT prefix = (style & SS_NOPREFIX) ? DT_NOPREFIX : 0;
    switch (style & 0x0F) {
    case SS_CENTER: return DT_CENTER | DT_WORDBREAK | DT_EXPANDTABS | prefix;
    case SS_RIGHT: return DT_RIGHT | DT_WORDBREAK | DT_EXPANDTABS | prefix;
    case SS_SIMPLE: return DT_LEFT | DT_SINGLELINE | prefix;
    case SS_LEFTNOWORDWRAP: return DT_LEFT | DT_EXPANDTABS | prefix;
    default: return DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS | prefix;
    }
}

}  // namespace

void paintStatic(HWND hwnd, HDC hdc)
{
    RECT client{};
    GetClientRect(hwnd, &client);
    DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    DWORD type = style & 0x0F;
    if (type >= SS_BLACKRECT && type <= SS_WHITEFRAME) {
        bool frame = type >= SS_BLACKFRAME;
        if (type == SS_GRAYRECT && isThreeDimensional(hwnd))
            // The desktop colour would vanish on the button face.
            fillWithSystemColor(hdc, client, COLOR_BTNSHADOW);
        else if (!frame)
            fillWithSystemColor(hdc, client, colorOfShape(type));
        else if (type == SS_GRAYFRAME && isThreeDimensional(hwnd))
            // The three-dimensional look shows a grey frame as a sunken line.
            bevel(hdc, client, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
        else
            bevel(hdc, client, colorOfShape(type), colorOfShape(type));
        return;
    }
    HBRUSH background = prepareColors(hwnd, hdc, CTLCOLOR_STATIC);
    FillRect(hdc, &client, background);
    if (type == SS_ICON || type == SS_USERITEM)
        return;
    char text[1024] = {};
    GetWindowText(hwnd, text, sizeof text);
    HGDIOBJ oldFont = selectControlFont(hwnd, hdc);
    SetBkMode(hdc, TRANSPARENT);
    useGrayTextWhenDisabled(hwnd, hdc);
    DrawText(hdc, text, -1, &client, formatOf(style));
    SelectObject(hdc, oldFont);
}

}  // namespace platform::user
