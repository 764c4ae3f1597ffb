#include "core/session/monitor/message_window.h"

#include "core/session/error_box.h"
#include "core/session/monitor/activity_monitor.h"
#include "core/session/monitor/message_window_layout.h"
#include "core/session/monitor/monitor_screen_text.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/kernel.h"
#include "platform/user/user.h"

namespace core {

namespace {

constexpr const char kWindowProcExport[] = "GETMSGWNDPROC";
constexpr const char kEditProcExport[] = "QUIRAMSGEDITPROC";
constexpr const char kOkButtonText[] = "OK";
// The message window's own bytes: the text control's previous procedure.
constexpr int kPreviousEditProcOffset = 0;
constexpr int kWindowExtraBytes = 4;

constexpr WPARAM kEnterKey = 13;
constexpr WPARAM kEscKey = 27;
constexpr WPARAM kSpaceKey = 32;

template <typename Proc>
Proc exportedProc(HINSTANCE module, const char* name)
{
    return reinterpret_cast<Proc>(GetProcAddress(module, name));
}

// The zero-filled block the screen text is built in, locked while it lives.
class ScreenTextBlock {
public:
    // If the allocation or the lock fails, text() stays null and fillScreenText takes its error
    // path.
    explicit ScreenTextBlock(DWORD bytes) : handle_(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes))
    {
        if (handle_ != 0)
            text_ = static_cast<char*>(GlobalLock(handle_));
    }
    // The two steps are tested apart, because a block that was allocated but could not be locked
    // must still be freed.
    ~ScreenTextBlock()
    {
        if (text_)
            GlobalUnlock(handle_);
        if (handle_ != 0)
            GlobalFree(handle_);
    }
    // A copy would unlock and free the same handle a second time.
    ScreenTextBlock(const ScreenTextBlock&) = delete;
    ScreenTextBlock& operator=(const ScreenTextBlock&) = delete;

    char* text() const { return text_; }

private:
    HGLOBAL handle_;
    char* text_ = nullptr;
};

void place(HWND control, const Placement& p) { MoveWindow(control, p.x, p.y, p.width, p.height, TRUE); }

// The screen goes into the text control; when it cannot be read, the
// control stays empty and the error box says so, naming the service.
void fillScreenText(LibraryState& state, HWND edit)
{
    SessionRecord* session = state.session.record;
    if (!session)
        return;
    ScreenTextBlock block(kScreenTextBytes);
    if (block.text() && readScreenText(state, *session, block.text(), kScreenTextBytes)) {
        SetWindowText(edit, block.text());
        return;
    }
    const UINT serviceTitle = session->flow ? session->flow->titleStringId : 0;
    showError(state.module, state.monitor, state.session, GetActiveWindow(), kClientCommunicationError, serviceTitle);
}

LRESULT onCreate(HWND window, const CREATESTRUCT& create)
{
    LibraryState& state = libraryState();
    const Placement text = messageTextPlacement(create.cx, create.cy);
    const HWND edit = CreateWindow(
        "edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL, text.x,
        text.y, text.width, text.height, window, static_cast<HMENU>(kMessageTextControl), state.module, nullptr);
    const Placement button = messageButtonPlacement(create.cx, create.cy);
    const HWND ok =
        CreateWindow("button", kOkButtonText, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, button.x, button.y,
                     button.width, button.height, window, static_cast<HMENU>(IDOK), state.module, nullptr);
    const WNDPROC editProc = exportedProc<WNDPROC>(state.module, kEditProcExport);
    if (edit == 0 || ok == 0 || !editProc)
        return -1;
    const LONG_PTR previous = SetWindowLong(edit, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(editProc));
    SetWindowLong(window, kPreviousEditProcOffset, previous);
    fillScreenText(state, edit);
    return 0;
}

void onSize(HWND window, int width, int height)
{
    place(GetDlgItem(window, kMessageTextControl), messageTextPlacement(width, height));
    place(GetDlgItem(window, IDOK), messageButtonPlacement(width, height));
}

bool registerMessageWindowClass(HINSTANCE module)
{
    WNDCLASS wc{};
    if (GetClassInfo(module, kMessageWindowClass, &wc))
        return true;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = exportedProc<WNDPROC>(module, kWindowProcExport);
    wc.cbWndExtra = kWindowExtraBytes;
    wc.hInstance = module;
    wc.hCursor = LoadCursor(0, MAKEINTRESOURCE(IDC_ARROW));
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = kMessageWindowClass;
    return wc.lpfnWndProc && RegisterClass(&wc) != 0;
}

// Move and Close are all the window offers.
void trimSystemMenu(HWND window)
{
    // FALSE asks for this window's own copy of the system menu, so the removals leave other
    // windows' menus alone.
    const HMENU menu = GetSystemMenu(window, FALSE);
    for (UINT command : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_TASKLIST})
        RemoveMenu(menu, command, MF_BYCOMMAND);
    // Move, separator, Close, separator are left: the separators go.
    RemoveMenu(menu, 1, MF_BYPOSITION);
    // Taking out position 1 moved Close from 2 to 1 and the last separator from 3 to 2, hence 2
    // here and not 3.
    RemoveMenu(menu, 2, MF_BYPOSITION);
}

// Until the window is destroyed, whose quit message ends the loop.
void runMessageLoop(HWND window)
{
    MSG msg{};
    // No window filter is given, so messages for the task's other windows are dispatched as well
    // while this one stands.
    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    // If the window no longer exists, the quit was the one posted by its own WM_DESTROY and has
    // done its work.
    if (!IsWindow(window))
        return;
    // Someone else's quit: the window goes, its own quit is dropped, and
    // the other is posted again for the loop it belongs to.
    const int exitCode = static_cast<int>(msg.wParam);
    DestroyWindow(window);
    MSG own;
    // DestroyWindow has run WM_DESTROY by now, so a quit with code 0 is pending. It is taken out
    // first so that an outer quit with code 3, say, reaches its loop as 3.
    PeekMessage(&own, 0, WM_QUIT, WM_QUIT, PM_REMOVE);
    PostQuitMessage(exitCode);
}

}  // namespace

void showMessageWindow(LibraryState& state, SessionRecord& session)
{
    if (state.call.cancelRequested)
        return;
    // A check of a whole document runs without anyone to close the window:
    // what the service did not find goes into the check's report instead.
    if (state.link.unattendedCheck.running) {
        state.link.unattendedCheck.serviceFoundNothing = true;
        return;
    }
    const bool ownerIsDialog = session.dialogWindow != 0 && IsWindow(session.dialogWindow);
    const HWND owner = ownerIsDialog ? session.dialogWindow : session.callerWindow;
    if (!registerMessageWindowClass(state.module))
        return;
    const Placement at = messageWindowPlacement(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    const char* title = session.flow ? session.flow->displayName : "";
    const HWND window =
        CreateWindowEx(WS_EX_DLGMODALFRAME, kMessageWindowClass, title, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                       at.x, at.y, at.width, at.height, owner, 0, state.module, nullptr);
    if (window == 0) {
        UnregisterClass(kMessageWindowClass, state.module);
        return;
    }

    // The window must take the user's keys: the block goes while it stands,
    // and comes back only where it was.
    const bool hooked = ownerIsDialog && inputHooksInstalled(state.monitor);
    if (hooked)
        removeInputHooks(state.monitor);
    ShowWindow(window, SW_SHOWNORMAL);
    trimSystemMenu(window);
    EnableWindow(owner, FALSE);
    UpdateWindow(window);

    runMessageLoop(window);

    EnableWindow(owner, TRUE);
    SetActiveWindow(owner);
    if (hooked && state.session.exists())
        installInputHooks(state.module, state.monitor, *state.session.record);
    UnregisterClass(kMessageWindowClass, state.module);
}

}  // namespace core

extern "C" LRESULT GETMSGWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    using namespace core;
    switch (message) {
    case WM_CREATE: return onCreate(window, *reinterpret_cast<const CREATESTRUCT*>(lParam));
    case WM_SIZE: onSize(window, LOWORD(lParam), HIWORD(lParam)); return 0;
    case WM_SETFOCUS: SetFocus(GetDlgItem(window, kMessageTextControl)); return 0;
    case WM_COMMAND:
        if (wParam == IDOK || wParam == IDCANCEL)
            PostMessage(window, WM_CLOSE, 0, 0);
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

extern "C" LRESULT QUIRAMSGEDITPROC(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    using namespace core;
    const HWND window = GetParent(edit);
    switch (message) {
    case WM_KEYDOWN:
        // The arrow and page keys beep as well, which leaves scrolling to the scroll bar. Alt
        // combinations arrive as WM_SYSKEYDOWN and go to the default branch.
        if (wParam == kEnterKey || wParam == kEscKey || wParam == kSpaceKey)
            PostMessage(window, WM_CLOSE, 0, 0);
        else
            MessageBeep(0);
        return 0;
    case WM_KEYUP:
    case WM_CHAR:
        // The text cannot be changed; it can only be scrolled.
        return 0;
    default: {
        // The slot belongs to the parent window, not to the edit control, so it is read through
        // the parent's handle.
        const auto previous = reinterpret_cast<WNDPROC>(GetWindowLong(window, kPreviousEditProcOffset));
        return previous ? CallWindowProc(previous, edit, message, wParam, lParam)
                        : DefWindowProc(edit, message, wParam, lParam);
    }
    }
}
