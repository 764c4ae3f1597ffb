// The window classes of a Folio program: the frame, the infobase windows
// (MDI children) and their text views. Each window keeps its application
// in its extra bytes from just after it is made.
#include "standins/folio/folio_app.h"

#include "standins/common/main_window.h"

#include "platform/gdi/gdi.h"
#include "platform/user/mdi/mdi_api.h"
#include "platform/user/user.h"

#include <algorithm>

namespace standin::folio {

namespace {

// Room for one pointer at offset 0, where FolioApplication stores itself with SetWindowLong and
// applicationOf reads it back.
constexpr int kExtraBytes = static_cast<int>(sizeof(LONG_PTR));
constexpr int kMarginPx = 6;

LRESULT frameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    FolioApplication* app = applicationOf(hwnd);
    // True while the frame is being made, before its pointer is stored, and again after WM_DESTROY
    // has cleared frame(). No client is known then, hence the 0.
    if (!app || app->frame() != hwnd)
        return DefFrameProc(hwnd, 0, message, wParam, lParam);
    return app->frameMessage(message, wParam, lParam);
}

LRESULT infobaseProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    FolioApplication* app = applicationOf(hwnd);
    // Null until openWindow has entered the infobase, so the cases below check it before touching
    // the view.
    OpenInfobase* infobase = app ? app->find(hwnd) : nullptr;
    switch (message) {
    case WM_SIZE:
        if (infobase && infobase->view)
            MoveWindow(infobase->view, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        break;
    case WM_SETFOCUS:
        // Keys are handled by the view, so focus given to the child window is passed on to it.
        if (infobase && infobase->view)
            SetFocus(infobase->view);
        return 0;
    case WM_DESTROY:
        if (app)
            app->infobaseWindowGone(hwnd);
        break;
    default: break;
    }
    return DefMDIChildProc(hwnd, message, wParam, lParam);
}

size_t lineStart(const std::string& text, size_t at)
{
    // Searching from at - 1 keeps a line feed under the cursor with the line it ends. In
    // "ab\r\ncd" position 5 finds the one at 3 and gives 4. At 0 the subtraction would wrap and
    // search the whole text.
    const size_t lf = at == 0 ? std::string::npos : text.rfind('\n', at - 1);
    return lf == std::string::npos ? 0 : lf + 1;
}

size_t lineEnd(const std::string& text, size_t at)
{
    const size_t end = text.find('\n', at);
    if (end == std::string::npos)
        return text.size();
    // The carriage return belongs to the line break: in "ab\r\ncd" the line from 0 ends at 2, not
    // 3. The last line ends with the text.
    return end > 0 && text[end - 1] == '\r' ? end - 1 : end;
}

// The keys a reader moves with. Ctrl is tracked from the keys the view
// receives as well as from the keyboard state, so keys posted to the view
// by another program move it as typed ones do.
void onKey(OpenInfobase& infobase, WPARAM key, bool down)
{
    if (key == VK_CONTROL) {
        infobase.controlDown = down;
        return;
    }
    if (!down)
        return;
    Infobase& data = infobase.data;
    const bool control = infobase.controlDown || GetKeyState(VK_CONTROL) < 0;
    size_t& cursor = data.cursor;
    // The text may have become shorter than the cursor's old position, and the searches below
    // start from the cursor.
    cursor = std::min(cursor, data.text.size());
    switch (key) {
    case VK_HOME: cursor = control ? 0 : lineStart(data.text, cursor); break;
    case VK_END: cursor = control ? data.text.size() : lineEnd(data.text, cursor); break;
    // Left and right step by one byte, so passing a CR LF pair takes two presses.
    case VK_LEFT: cursor = cursor > 0 ? cursor - 1 : 0; break;
    case VK_RIGHT: cursor = std::min(cursor + 1, data.text.size()); break;
    default: return;
    }
    // A movement key drops the selection; other keys returned above and leave it. No repaint is
    // needed, as paintView draws neither cursor nor selection.
    data.selectionLength = 0;
}

void paintView(HWND hwnd, const OpenInfobase& infobase)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(ANSI_VAR_FONT));
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    // At least 1, so that lines still advance if the font metrics stay zero.
    const int lineHeight = std::max(1, tm.tmHeight + tm.tmExternalLeading);
    SetBkMode(dc, TRANSPARENT);
    const std::string& text = infobase.data.text;
    int y = kMarginPx;
    // The <= lets an empty text, or one that ends in a line feed, have its last empty line. The
    // loop ends at the break, when no further line feed is found.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = lineEnd(text, start);
        // The length leaves out the line break, and tab stops are counted from the margin rather
        // than the window's edge.
        TabbedTextOut(dc, kMarginPx, y, text.c_str() + start, static_cast<int>(end - start), 0, nullptr, kMarginPx);
        y += lineHeight;
        const size_t next = text.find('\n', start);
        if (next == std::string::npos)
            break;
        start = next + 1;
    }
    SelectObject(dc, oldFont);
    EndPaint(hwnd, &ps);
}

LRESULT viewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    FolioApplication* app = applicationOf(hwnd);
    OpenInfobase* infobase = app ? app->find(hwnd) : nullptr;
    // So it is while the view is being made and after its infobase has been removed; the default
    // procedure serves it then.
    if (!infobase)
        return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_PAINT: paintView(hwnd, *infobase); return 0;
    case WM_KEYDOWN:
    case WM_KEYUP: onKey(*infobase, wParam, message == WM_KEYDOWN); return 0;
    case WM_LBUTTONDOWN: SetFocus(hwnd); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// The redraw styles repaint the whole window when its size changes.
bool registerClass(HINSTANCE instance, const char* name, WNDPROC proc, int background)
{
    return standin::registerWindowClass(instance, {.name = name,
                                                   .proc = proc,
                                                   .style = CS_HREDRAW | CS_VREDRAW,
                                                   .windowExtra = kExtraBytes,
                                                   .cursor = MAKEINTRESOURCE(IDC_ARROW),
                                                   .background = background});
}

}  // namespace

// Must succeed before createWindows. It stops at the first class that fails.
bool registerFolioClasses(HINSTANCE instance)
{
    return registerClass(instance, kFrameClass, frameProc, COLOR_APPWORKSPACE) &&
           registerClass(instance, kInfobaseClass, infobaseProc, COLOR_WINDOW) &&
           registerClass(instance, kTextViewClass, viewProc, COLOR_WINDOW);
}

// Reads the extra bytes at offset 0, so the window must be of one of the three classes above;
// another class may keep something else there.
FolioApplication* applicationOf(HWND window)
{
    return window ? reinterpret_cast<FolioApplication*>(GetWindowLong(window, 0)) : nullptr;
}

}  // namespace standin::folio
