#include "standins/research/frame_window.h"

#include "platform/gdi/gdi_constants.h"
#include "platform/user/user.h"

namespace standin::research {

namespace {

constexpr int kFrameWidth = 700;
constexpr int kFrameHeight = 440;

void onPaint(HWND hwnd)
{
    // The window layer does not open window DCs yet (no BeginPaint); once
    // it does, this paints paintScreen(dc, the client's screen) between
    // BeginPaint and EndPaint. Until then the update region is validated
    // so WM_PAINT does not come again.
    ValidateRect(hwnd, nullptr);
}

LRESULT frameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        onPaint(hwnd);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

HWND createFrameWindow(HINSTANCE instance, int show)
{
    WNDCLASS wc{};
    if (!GetClassInfo(instance, kFrameClass, &wc)) {
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = frameProc;
        wc.hInstance = instance;
        wc.hCursor = LoadCursor(0, MAKEINTRESOURCE(IDC_ARROW));
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = kFrameClass;
        if (!RegisterClass(&wc))
            return 0;
    }
    HWND hwnd = CreateWindow(kFrameClass, kFrameTitle, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, kFrameWidth,
                             kFrameHeight, 0, 0, instance, nullptr);
    if (hwnd)
        ShowWindow(hwnd, show);
    return hwnd;
}

}  // namespace standin::research
