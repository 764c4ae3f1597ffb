/*
 * Creates the main window and answers its messages. createFrameWindow registers the class, asks
 * frameSize for an outer size that leaves room for the whole text screen, and shows the window.
 * From then on frameProc takes over: painting draws the running client's screen for the current
 * virtual time, and menu commands or Ctrl keys open the two dialogs. The window keeps no copy of
 * the screen, so each paint fetches it afresh from the client.
 */
#include "standins/research/frame_window.h"

#include "standins/research/control.h"
#include "standins/research/customize_toolbar_dialog.h"
#include "standins/research/download_dialog.h"
#include "standins/research/research_client_ids.h"
#include "standins/research/screen_painter.h"

#include "standins/common/main_window.h"

#include "platform/gdi/gdi_constants.h"
#include "platform/kernel/machine.h"
#include "platform/user/menu_resources.h"
#include "platform/user/paint_api.h"
#include "platform/user/user.h"

namespace standin::research {

namespace {

constexpr WORD kFrameMenu = IDM_FRAME;
constexpr int kExitCommand = IDM_EXIT;

void onPaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    platform::Machine& m = platform::Machine::current();
    // With no running client nothing is drawn, but EndPaint below is still reached, as each
    // BeginPaint needs it.
    ResearchClient* client = ResearchClientControl::of(m).runningClient();
    // An update region with nothing in it (the window is an icon with no
    // client area) leaves nothing to paint.
    if (dc && client && !IsRectEmpty(&ps.rcPaint)) {
        RECT area;
        GetClientRect(hwnd, &area);
        int height = screenFontHeightFor(dc, {area.right - area.left, area.bottom - area.top});
        paintScreen(dc, client->screen(m.clock().elapsed()), height);
    }
    EndPaint(hwnd, &ps);
}

LRESULT frameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: onPaint(hwnd); return 0;
    case WM_COMMAND:
        switch (wParam) {
        case kDownloadToFileCommand: runDownloadDialog(hwnd); return 0;
        case kCustomizeToolbarCommand: runCustomizeToolbarDialog(hwnd); return 0;
        // Posted, so the command returns first; the default handling of WM_CLOSE destroys the
        // window, and WM_DESTROY then ends the message loop.
        case kExitCommand: PostMessage(hwnd, WM_CLOSE, 0, 0); return 0;
        default: return DefWindowProc(hwnd, message, wParam, lParam);
        }
    case WM_KEYDOWN:
        // A negative key state means Ctrl is down. Letter keys arrive as capital codes whatever
        // Shift is doing.
        if (GetKeyState(VK_CONTROL) < 0 && (wParam == 'D' || wParam == 'T')) {
            wParam == 'D' ? runDownloadDialog(hwnd) : runCustomizeToolbarDialog(hwnd);
            return 0;
        }
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// A window whose client area, below the menu bar, holds the 24 x 80 screen.
ScreenExtent frameSize()
{
    // No window exists yet, so the text is measured on the display's own device context. With 400
    // pixels of text, a frame of 4, caption 20, border 1 and menu 18, the height comes to 400 + 8
    // + 20 - 1 + 18 = 445.
    HDC dc = GetDC(0);
    ScreenExtent screen = screenExtent(dc);
    ReleaseDC(0, dc);
    // The line under the caption is also the frame's top border.
    int height = screen.height + 2 * GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) -
                 GetSystemMetrics(SM_CYBORDER) + GetSystemMetrics(SM_CYMENU);
    return {screen.width + 2 * GetSystemMetrics(SM_CXFRAME), height};
}

}  // namespace

HWND createFrameWindow(HINSTANCE instance, int show)
{
    // A change of size repaints the whole client area, as the font height depends on it.
    if (!standin::registerWindowClass(instance, {.name = kFrameClass,
                                                 .proc = frameProc,
                                                 .style = CS_HREDRAW | CS_VREDRAW,
                                                 .cursor = MAKEINTRESOURCE(IDC_ARROW)}))
        return 0;
    ScreenExtent size = frameSize();
    HWND hwnd = standin::createTopLevelWindow(instance, {.windowClass = kFrameClass,
                                                         .title = kFrameTitle,
                                                         .width = size.width,
                                                         .height = size.height,
                                                         .menu = kFrameMenu});
    if (hwnd)
        ShowWindow(hwnd, show);
    return hwnd;
}

}  // namespace standin::research
