/*
 * Moves or sizes a window with the mouse or the arrow keys in a message loop of its own, which
 * holds the capture until the drag ends. Each step works out the new rectangle from the one at the
 * start and the total distance, then places the window there. A press point means a mouse drag;
 * without one the arrow keys do the work and a click ends it.
 */
#include "platform/user/move_size_loop.h"

#include "platform/user/geometry.h"
#include "platform/user/hook_api.h"
#include "platform/user/message_api.h"
#include "platform/user/paint_api.h"
#include "platform/user/window_api.h"

#include <algorithm>

namespace platform::user {

namespace {

constexpr int kKeyStep = 8;
constexpr int kMinWidth = 3 * kCaptionButton + 2 * kThickFrame;
constexpr int kMinHeight = kCaptionHeight + 2 * kThickFrame;

struct Edges {
    bool left = false, right = false, top = false, bottom = false;
};

// The low four bits of the size command name the edges that follow: 0xF004 moves left and top.
// 0xF000, from the menu, names none and takes the default.
Edges edgesOf(WPARAM command)
{
    switch (command & 0x000F) {
    case 1: return {true, false, false, false};
    case 2: return {false, true, false, false};
    case 3: return {false, false, true, false};
    case 4: return {true, false, true, false};
    case 5: return {false, true, true, false};
    case 6: return {false, false, false, true};
    case 7: return {true, false, false, true};
    case 8: return {false, true, false, true};
    default: return {false, true, false, true};  // from the keyboard: the bottom right corner
    }
}

// The window's rectangle moved or sized by (dx, dy) from `start`.
RECT dragged(const RECT& start, bool move, const Edges& e, int dx, int dy)
{
    RECT r = start;
    if (move) {
        OffsetRect(&r, dx, dy);
        return r;
    }
    // The opposite edge stays where it started, and the moving one stops at the minimum size: with
    // the right edge at 300, left goes no further than 300 - kMinWidth.
    if (e.left)
        r.left = static_cast<int16_t>(std::min(start.left + dx, start.right - kMinWidth));
    if (e.right)
        r.right = static_cast<int16_t>(std::max(start.right + dx, start.left + kMinWidth));
    if (e.top)
        r.top = static_cast<int16_t>(std::min(start.top + dy, start.bottom - kMinHeight));
    if (e.bottom)
        r.bottom = static_cast<int16_t>(std::max(start.bottom + dy, start.top + kMinHeight));
    return r;
}

void place(HWND window, const RECT& r)
{
    SetWindowPos(window, 0, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void trackMoveSize(HWND window, WPARAM command, std::optional<POINT> pressed)
{
    bool move = (command & 0xFFF0) == SC_MOVE;
    DWORD style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    // A maximized window does neither; sizing also needs a thick frame and a window that is not an
    // icon.
    if ((style & WS_MAXIMIZE) || (!move && (!(style & WS_THICKFRAME) || (style & WS_MINIMIZE))))
        return;
    Edges edges = edgesOf(command);
    RECT start{};
    GetWindowRect(window, &start);
    // A child moves in its parent's client coordinates.
    if (HWND parent = GetParent(window); parent && (style & WS_CHILD)) {
        POINT origin{0, 0};
        ClientToScreen(parent, &origin);
        OffsetRect(&start, -origin.x, -origin.y);
    }
    POINT anchor = pressed.value_or(POINT{0, 0});
    int keyDx = 0, keyDy = 0;
    HWND hadCapture = GetCapture();
    SetCapture(window);
    bool done = false;
    while (!done && IsWindow(window)) {
        MSG msg{};
        if (!GetMessage(&msg, 0, 0, 0)) {
            // The WM_QUIT belongs to an outer loop, so it is posted again before this one ends.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (CallMsgFilter(&msg, move ? MSGF_MOVE : MSGF_SIZE))
            continue;
        switch (msg.message) {
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP: {
            POINT pt{static_cast<int16_t>(LOWORD(msg.lParam)), static_cast<int16_t>(HIWORD(msg.lParam))};
            // The point is relative to the window that got the message, which itself moves during
            // the drag; screen coordinates keep the distance from anchor right.
            ClientToScreen(msg.hwnd, &pt);
            if (pressed)
                place(window, dragged(start, move, edges, pt.x - anchor.x, pt.y - anchor.y));
            done = msg.message == WM_LBUTTONUP;
            break;
        }
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            switch (msg.wParam) {
            case VK_ESCAPE:
                place(window, start);
                done = true;
                break;
            case VK_RETURN: done = true; break;
            case VK_LEFT:
            case VK_RIGHT:
            case VK_UP:
            case VK_DOWN:
                // Steps add up from the start: two presses of VK_RIGHT give keyDx 16, applied to
                // start and not to the present rectangle.
                keyDx += msg.wParam == VK_LEFT ? -kKeyStep : msg.wParam == VK_RIGHT ? kKeyStep : 0;
                keyDy += msg.wParam == VK_UP ? -kKeyStep : msg.wParam == VK_DOWN ? kKeyStep : 0;
                place(window, dragged(start, move, edges, keyDx, keyDy));
                break;
            default: break;
            }
            break;
        // Key releases and characters stop here, so no window sees the rest of the keys used for
        // the drag.
        case WM_KEYUP:
        case WM_SYSKEYUP:
        case WM_CHAR:
        case WM_SYSCHAR: break;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN: done = !pressed; break;
        default: TranslateMessage(&msg); DispatchMessage(&msg);
        }
    }
    // If the capture has gone elsewhere meanwhile, its new owner keeps it; otherwise the earlier
    // one gets it back if it still exists.
    if (GetCapture() == window) {
        ReleaseCapture();
        if (hadCapture && IsWindow(hadCapture))
            SetCapture(hadCapture);
    }
    // A click on an icon that did not drag it opens its system menu.
    RECT now{};
    GetWindowRect(window, &now);
    if (pressed && (style & WS_MINIMIZE) && (style & WS_SYSMENU) && IsWindow(window) && EqualRect(&now, &start))
        SendMessage(window, WM_SYSCOMMAND, SC_MOUSEMENU | HTSYSMENU, MAKELPARAM(anchor.x, anchor.y));
}

}  // namespace platform::user
