// DefWindowProc: the platform's answer to every message a window procedure
// passes on. SC_KEYMENU and SC_MOUSEMENU run menu_tracking.h, SC_MOVE and
// SC_SIZE move_size_loop.h.
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_service.h"
#include "platform/user/menu_tracking.h"
#include "platform/user/move_size_loop.h"
#include "platform/user/message_api.h"
#include "platform/user/paint_api.h"
#include "platform/user/user_system.h"
#include "platform/user/window_api.h"

#include <cstring>
#include <optional>

using platform::user::UserSystem;
using platform::user::Window;

namespace {

// Carries out a system command for the window. The hook is asked first, and the answer is 0
// whether the command ran, was blocked or is unknown.
LRESULT onSysCommand(UserSystem& s, HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    // The low four bits carry a hit code or edge, not part of the command: SC_MOVE | HTCAPTION is
    // 0xF012 and must still match SC_MOVE, 0xF010.
    WPARAM command = wParam & 0xFFF0;
    // A nonzero answer from the CBT hook blocks the command. The hook gets the unmasked wParam, so
    // it also sees the low bits.
    if (s.hooks().call(WH_CBT, HCBT_SYSCOMMAND, wParam, lParam) != 0)
        return 0;
    switch (command) {
    case SC_CLOSE: SendMessage(hwnd, WM_CLOSE, 0, 0); break;
    case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); break;
    case SC_MAXIMIZE: ShowWindow(hwnd, SW_SHOWMAXIMIZED); break;
    case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); break;
    case SC_MOVE:
    case SC_SIZE: {
        // From a press on the caption or a border the low bits say where;
        // from the system menu they are 0, and the keys do the work.
        std::optional<POINT> pressed;
        // The coordinates are signed 16-bit values; without the cast a point left of or above the
        // screen origin would become a large positive number.
        if (wParam & 0x000F)
            pressed = POINT{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
        platform::user::trackMoveSize(hwnd, wParam, pressed);
        break;
    }
    // lParam is the mnemonic character from WM_SYSCHAR, or 0 when Alt or F10 was released alone.
    case SC_KEYMENU: platform::user::trackMenuByKeys(hwnd, static_cast<char>(lParam)); break;
    case SC_MOUSEMENU:
        platform::user::trackMenuByMouse(
            hwnd, POINT{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))},
            (wParam & 0x000F) == HTSYSMENU);
        break;
    default: break;
    }
    return 0;
}

// Translates a press on the frame into a system command. It goes through SendMessage rather than
// straight to onSysCommand, so the window's own procedure can see and change it first.
LRESULT onNcButtonDown(HWND hwnd, WPARAM hit, LPARAM lParam)
{
    switch (static_cast<LRESULT>(hit)) {
    case HTCAPTION: return SendMessage(hwnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, lParam);
    case HTSYSMENU: return SendMessage(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU | HTSYSMENU, lParam);
    case HTMENU: return SendMessage(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU | HTMENU, lParam);
    case HTMINBUTTON: return SendMessage(hwnd, WM_SYSCOMMAND, SC_MINIMIZE, lParam);
    case HTMAXBUTTON: return SendMessage(hwnd, WM_SYSCOMMAND, IsZoomed(hwnd) ? SC_RESTORE : SC_MAXIMIZE, lParam);
    // The eight border codes run from HTLEFT (10) to HTBOTTOMRIGHT (17), so the subtraction gives
    // edges 1 to 8: HTTOPLEFT, 13, becomes SC_SIZE + 4.
    case HTLEFT:
    case HTRIGHT:
    case HTTOP:
    case HTTOPLEFT:
    case HTTOPRIGHT:
    case HTBOTTOM:
    case HTBOTTOMLEFT:
    case HTBOTTOMRIGHT:
        // The sizing border: SC_SIZE with the edge in its low bits.
        return SendMessage(hwnd, WM_SYSCOMMAND, static_cast<WPARAM>(SC_SIZE + (hit - HTLEFT + 1)), lParam);
    default: return 0;
    }
}

}  // namespace

// Looks the window up and handles the message from its stored state. Many cases only send another
// message, which passes through the window's procedure before it comes back here. An unknown
// handle and an unlisted message both give 0.
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    UserSystem& s = UserSystem::current();
    Window* w = s.windows().find(hwnd);
    if (!w)
        return 0;
    switch (message) {
    // The name may be a resource number instead of a pointer, and such a value must not be read as
    // a string. TRUE lets the creation go on.
    case WM_NCCREATE: {
        auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName))
            w->text = cs->lpszName;
        return TRUE;
    }
    case WM_SETTEXT:
        w->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        // WS_CAPTION is made of two style bits, so the whole mask is compared; a window with just
        // a border has one of them and no title to repaint.
        if ((w->style & WS_CAPTION) == WS_CAPTION && s.windows().isVisible(hwnd))
            platform::user::paintFrame(hwnd, s.active() == hwnd);
        return TRUE;
    case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<char*>(lParam);
        if (!buffer || wParam == 0)
            return 0;
        // wParam counts the terminator, so a buffer of 5 takes "Wind" from "Window" and the answer
        // is 4. The test for 0 above keeps the subtraction from wrapping round.
        size_t n = std::min<size_t>(w->text.size(), static_cast<size_t>(wParam) - 1);
        std::memcpy(buffer, w->text.data(), n);
        buffer[n] = '\0';
        return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_NCHITTEST: {
        RECT r{};
        GetWindowRect(hwnd, &r);
        // The point is in screen coordinates, like the window rectangle it is tested against, and
        // may be negative.
        POINT p{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
        return platform::user::hitTestOf(r, s.shapeOf(*w), p);
    }
    case WM_NCLBUTTONDOWN: return onNcButtonDown(hwnd, wParam, lParam);
    case WM_NCLBUTTONDBLCLK:
        // A double click on the system-menu box closes the window.
        if (static_cast<LRESULT>(wParam) == HTSYSMENU && (w->style & WS_SYSMENU))
            return SendMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, lParam);
        // On an icon it restores the window.
        if (static_cast<LRESULT>(wParam) == HTCAPTION && (w->style & WS_MINIMIZE))
            return SendMessage(hwnd, WM_SYSCOMMAND, SC_RESTORE, lParam);
        // Tested after the icon case, so a minimized window that also has a maximize box is
        // restored, not maximized.
        if (static_cast<LRESULT>(wParam) == HTCAPTION && (w->style & WS_MAXIMIZEBOX))
            return SendMessage(hwnd, WM_SYSCOMMAND, IsZoomed(hwnd) ? SC_RESTORE : SC_MAXIMIZE, lParam);
        // On the menu bar the second press of a quick pair opens the menu again.
        if (static_cast<LRESULT>(wParam) == HTMENU)
            return onNcButtonDown(hwnd, wParam, lParam);
        return 0;
    case WM_SYSCOMMAND: return onSysCommand(s, hwnd, wParam, lParam);
    case WM_SYSKEYDOWN:
        // From a child window the close command goes to its top-level window, so Alt+F4 in a
        // control closes the whole window.
        if (wParam == VK_F4 && (HIWORD(lParam) & KF_ALTDOWN))  // Alt+F4
            return SendMessage(w->parent ? s.windows().topLevelOf(hwnd) : hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    case WM_SYSKEYUP:
        // Alt pressed and released alone, or F10: the menu bar, its first item selected.
        if (wParam == VK_MENU || wParam == VK_F10)
            return SendMessage(s.windows().topLevelOf(hwnd), WM_SYSCOMMAND, SC_KEYMENU, 0);
        return 0;
    case WM_SYSCHAR:
        // Alt+character asks the menu for its mnemonic.
        if (HIWORD(lParam) & KF_ALTDOWN)
            return SendMessage(s.windows().topLevelOf(hwnd), WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
        return 0;
    case WM_ACTIVATE:
        // A minimized window is activated without taking the keyboard focus.
        if (LOWORD(wParam) != WA_INACTIVE && !(w->style & WS_MINIMIZE))
            SetFocus(hwnd);
        return 0;
    case WM_NCACTIVATE:
        if (s.windows().isVisible(hwnd))
            platform::user::paintFrame(hwnd, wParam != 0);
        return TRUE;
    case WM_NCPAINT: platform::user::paintFrame(hwnd, s.active() == hwnd); return 0;
    case WM_MOUSEACTIVATE:
        // The parent decides first, and a nonzero answer is final. A parent that passes the
        // message on ends up here too, so the question climbs the chain of parents.
        if (w->parent) {
            LRESULT r = SendMessage(w->parent, WM_MOUSEACTIVATE, wParam, lParam);
            if (r)
                return r;
        }
        return MA_ACTIVATE;
    case WM_SETCURSOR:
        // A parent that answers TRUE has set the cursor, and the child must not replace it.
        // Otherwise the class cursor applies, but only over the client area.
        if (w->parent && SendMessage(w->parent, WM_SETCURSOR, wParam, lParam))
            return TRUE;
        if (LOWORD(lParam) == HTCLIENT && w->cls && w->cls->cursor) {
            s.setCursor(w->cls->cursor);
            return TRUE;
        }
        return FALSE;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // Nothing is drawn, but the pair validates the update region; without it WM_PAINT would
        // keep coming.
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND: {
        HBRUSH brush = w->cls ? w->cls->background : HBRUSH{0};
        // Without a class brush nothing is filled, and 0 tells the sender that the background is
        // still to be erased.
        if (!brush)
            return 0;
        // A class background of COLOR_* + 1 is that system colour.
        if (brush <= COLOR_BTNHIGHLIGHT + 1)
            brush = platform::gdi::Gdi::current().systemColorBrush(brush - 1);
        RECT client{};
        GetClientRect(hwnd, &client);
        FillRect(static_cast<HDC>(wParam), &client, brush);
        return 1;
    }
    case WM_QUERYENDSESSION:
    case WM_QUERYOPEN: return TRUE;
    case WM_CANCELMODE:
        // Only the window that holds the capture gives it up, so cancelling one window leaves
        // another's mouse tracking alone.
        if (s.capture() == hwnd)
            s.releaseCapture();
        return 0;
    default: return 0;
    }
}
