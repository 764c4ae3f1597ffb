// The STATIC class: texts (left, centred, right, simple), icons, and the
// black, grey and white frames and rectangles. A static never takes the
// focus; the dialog manager moves past it to the control after it when its
// mnemonic is pressed.
//
// Its painting is paint/static_paint.cpp (icons draw nothing until icon
// pixels are read).
#include "platform/user/controls/control_classes.h"
#include "platform/user/controls/control_support.h"
#include "platform/user/controls/paint/control_look.h"
#include "platform/user/controls/paint/control_paint.h"
#include "platform/user/input_api.h"
#include "platform/user/user_system.h"
#include "platform/user/window_api.h"

#include <cstdlib>

namespace platform::user {

namespace {

struct StaticState : ControlState {
    HICON icon = 0;
};

bool isIcon(DWORD style) { return (style & 0x0F) == SS_ICON; }

void setIcon(HWND hwnd, StaticState& st, HICON icon)
{
    if (st.icon == icon)
        return;
    st.icon = icon;
    repaint(hwnd);
}

}  // namespace

LRESULT staticWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto& st = controlStates().make<StaticState>(hwnd);
        auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        if (cs && isIcon(static_cast<DWORD>(cs->style)) && cs->lpszName && *cs->lpszName) {
            // An icon static names its icon in its text ("#7" for a number).
            st.icon = LoadIcon(cs->hInstance, cs->lpszName);
            if (!st.icon && cs->lpszName[0] == '#')
                st.icon = LoadIcon(cs->hInstance, MAKEINTRESOURCE(static_cast<WORD>(std::atoi(cs->lpszName + 1))));
        }
    }
    auto* st = stateOf<StaticState>(hwnd);
    if (!st)
        return DefWindowProc(hwnd, message, wParam, lParam);
    LRESULT result = 0;
    if (handleFontMessage(*st, hwnd, message, wParam, lParam, result))
        return result;
    switch (message) {
    case WM_PAINT: paintInPaintCycle(hwnd, paintStatic); return 0;
    case WM_NCDESTROY: controlStates().drop(hwnd); return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_NCHITTEST: return HTTRANSPARENT;
    case STM_GETICON: return st->icon;
    case STM_SETICON: {
        HICON old = st->icon;
        setIcon(hwnd, *st, static_cast<HICON>(wParam));
        return old;
    }
    case WM_ENABLE: repaint(hwnd); return 0;
    case WM_SETTEXT: {
        LRESULT r = DefWindowProc(hwnd, message, wParam, lParam);
        repaint(hwnd);
        return r;
    }
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace platform::user
