/*
 * Provides the recording window procedure and the small helpers that drive it. makeWindow hands a
 * Recorder's address to CreateWindow, WM_NCCREATE stores it in the window, and later messages find
 * it there. A message is logged if watched, then offered to the handler, and goes to DefWindowProc
 * if the handler gives no answer. The Recorder is not copied, so it must outlive its windows. The
 * classes have to be registered before a window is made.
 */
#include "platform/user/tests/user_test_support.h"

#include "platform/user/user_system.h"

#include <map>

namespace usertest {

// The table is built on the first call and holds string literals, so the returned pointer stays
// valid. A message missing from it is logged as "?", so a test that watches a new one needs an
// entry here.
const char* messageName(UINT m)
{
    static const std::map<UINT, const char*> names{{WM_CREATE, "WM_CREATE"},
                                                   {WM_DESTROY, "WM_DESTROY"},
                                                   {WM_NCCREATE, "WM_NCCREATE"},
                                                   {WM_NCDESTROY, "WM_NCDESTROY"},
                                                   {WM_ACTIVATE, "WM_ACTIVATE"},
                                                   {WM_ACTIVATEAPP, "WM_ACTIVATEAPP"},
                                                   {WM_NCACTIVATE, "WM_NCACTIVATE"},
                                                   {WM_SETFOCUS, "WM_SETFOCUS"},
                                                   {WM_KILLFOCUS, "WM_KILLFOCUS"},
                                                   {WM_NCPAINT, "WM_NCPAINT"},
                                                   {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
                                                   {WM_ENABLE, "WM_ENABLE"},
                                                   {WM_KEYDOWN, "WM_KEYDOWN"},
                                                   {WM_KEYUP, "WM_KEYUP"},
                                                   {WM_CHAR, "WM_CHAR"},
                                                   {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"},
                                                   {WM_SYSKEYUP, "WM_SYSKEYUP"},
                                                   {WM_SYSCHAR, "WM_SYSCHAR"},
                                                   {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
                                                   {WM_LBUTTONUP, "WM_LBUTTONUP"},
                                                   {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
                                                   {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"},
                                                   {WM_NCLBUTTONDOWN, "WM_NCLBUTTONDOWN"},
                                                   {WM_SYSCOMMAND, "WM_SYSCOMMAND"},
                                                   {WM_TIMER, "WM_TIMER"},
                                                   {WM_CLOSE, "WM_CLOSE"},
                                                   {WM_COMMAND, "WM_COMMAND"},
                                                   {WM_USER, "WM_USER"},
                                                   {WM_SIZE, "WM_SIZE"},
                                                   {WM_MOVE, "WM_MOVE"},
                                                   {WM_PAINT, "WM_PAINT"},
                                                   {WM_PARENTNOTIFY, "WM_PARENTNOTIFY"},
                                                   {WM_MOUSEACTIVATE, "WM_MOUSEACTIVATE"},
                                                   {WM_DESTROYCLIPBOARD, "WM_DESTROYCLIPBOARD"},
                                                   {WM_INITMENUPOPUP, "WM_INITMENUPOPUP"}};
    auto it = names.find(m);
    return it == names.end() ? "?" : it->second;
}

LRESULT CALLBACK_recording(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Stored before the lookup below, so WM_NCCREATE itself can already be recorded. A message
    // arriving earlier finds 0 there and goes straight to DefWindowProc.
    if (message == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
        SetWindowLong(hwnd, 0, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
    }
    auto* r = reinterpret_cast<Recorder*>(GetWindowLong(hwnd, 0));
    if (r) {
        if (r->watched.count(message)) {
            // An entry reads name, message, details and task, as in
            // "button:WM_LBUTTONUP(30,10)@main". Tests compare these strings whole, so a change of
            // format breaks them.
            std::string entry = r->name + ":" + messageName(message);
            if (message == WM_ACTIVATEAPP || message == WM_ACTIVATE || message == WM_NCACTIVATE ||
                message == WM_SHOWWINDOW || message == WM_ENABLE || message == WM_COMMAND ||
                message == WM_INITMENUPOPUP)
                entry += "(" + std::to_string(wParam) + ")";
            if (message == WM_CHAR || message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN ||
                message == WM_SYSKEYUP || message == WM_SYSCHAR)
                entry += "(" + std::to_string(wParam) + ")";
            // The low four bits of a system command are used by the system itself, so they are cut
            // off: 0xF012 is logged as 0xF010, that is 61456.
            if (message == WM_SYSCOMMAND)
                entry += "(" + std::to_string(wParam & 0xFFF0) + ")";
            // The cast to a signed 16-bit number keeps points left of or above the client area
            // negative: 0xFFFB becomes -5, not 65531.
            if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP || message == WM_LBUTTONDBLCLK)
                entry += "(" + std::to_string(static_cast<int16_t>(LOWORD(lParam))) + "," +
                         std::to_string(static_cast<int16_t>(HIWORD(lParam))) + ")";
            // Outside a task there is no current one, and the entry simply ends without the "@"
            // part.
            if (platform::Task* t = platform::Task::current())
                entry += "@" + t->name();
            r->log.push_back(entry);
        }
        // Runs after logging, so messages the handler causes come later in the log. The test is
        // whether a value was returned, not what it is: a result of 0 still counts as an answer
        // and keeps DefWindowProc out.
        if (r->handler)
            if (auto result = r->handler(hwnd, message, wParam, lParam))
                return *result;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

void registerRecorderClasses()
{
    WNDCLASS wc{};
    wc.lpfnWndProc = CALLBACK_recording;
    // Room for the offsets 0 and 4; with less, tests could not keep their own value beside the
    // recorder.
    wc.cbWndExtra = 8;
    wc.hCursor = LoadCursor(0, MAKEINTRESOURCE(IDC_ARROW));
    wc.lpszClassName = "Recorder";
    RegisterClass(&wc);
    // The same structure is used again, so both classes share everything but the double-click
    // style and the name.
    wc.style = CS_DBLCLKS;
    wc.lpszClassName = "RecorderDbl";
    RegisterClass(&wc);
}

HWND makeWindow(Recorder& r, const char* title, DWORD style, HWND parent, int id, int x, int y, int cx, int cy,
                const char* cls)
{
    // CreateWindow takes a child's id in the menu parameter, hence the cast; the recorder travels
    // as the creation parameter.
    return CreateWindow(cls, title, style, x, y, cx, cy, parent, static_cast<HMENU>(id), 0, &r);
}

void messageLoop()
{
    MSG m;
    while (GetMessage(&m, 0, 0, 0)) {
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
}

std::string joined(const std::vector<std::string>& v)
{
    std::string out;
    // The space goes in front of an entry once there is text, so the result has none at either
    // end; an empty log gives "".
    for (auto& s : v)
        out += (out.empty() ? "" : " ") + s;
    return out;
}

void drainMessages()
{
    MSG msg;
    // PM_REMOVE takes each message out, or the loop would see the same one for ever. PM_NOYIELD
    // keeps other tasks from running in between and adding more. A WM_QUIT found here is used up
    // like any other message.
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

void injectMouse(UINT message, POINT at)
{
    platform::user::RawInput e;
    e.kind = platform::user::RawInput::Kind::Mouse;
    e.pt = at;
    e.mouseMessage = message;
    // The cursor moves before the event is queued, so code handling the event finds the cursor at
    // the event's own point.
    platform::user::UserSystem::current().setCursorPos(at);
    platform::user::UserSystem::current().inject(e);
}

}  // namespace usertest
