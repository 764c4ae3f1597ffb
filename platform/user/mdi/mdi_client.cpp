/*
 * Runs the MDI client window and the default procedures of its frame and children around one
 * MdiClientState per client. Requests reach mdiClientWindowProc as WM_MDI messages, and it acts on
 * the child windows. The children answer through DefMDIChildProc, which turns their WM_SIZE and
 * WM_DESTROY into kChildChanged messages, and those reports update the maximised child, the child
 * list and the system menu in the frame's menu. The handlers therefore rely on messages sent back
 * while ShowWindow or DestroyWindow is still running, and a child class has to pass its messages
 * on to DefMDIChildProc.
 */
#include "platform/user/mdi/mdi_api.h"

#include "platform/user/controls/control_support.h"
#include "platform/user/menu_api.h"
#include "platform/user/message_api.h"
#include "platform/user/user_system.h"
#include "platform/user/window_api.h"

#include <algorithm>
#include <string>

namespace platform::user {

namespace {

// What a child tells its client (a private message of the platform).
constexpr UINT kChildChanged = 0x00F6;
// These tags travel in the low word of kChildChanged's lParam; for kChildSized the high word holds
// the WM_SIZE kind.
constexpr WPARAM kChildSized = 1;
constexpr WPARAM kChildGone = 2;
constexpr int kCascadeStep = 20;

struct MdiClientState : ControlState {
    HMENU windowMenu = 0;
    UINT firstChildId = 0;
    std::vector<HWND> children;  // in creation order; their ids follow it
    HWND active = 0;
    // Changes in childSized and childGone alone, so it follows what the children report and not
    // what was asked of them.
    HWND maximized = 0;
    // The menu that received the system menu, kept because the frame may have another menu by the
    // time it is taken out; 0 while none is inserted.
    HMENU menuHoldingSystemMenu = 0;
    bool separatorAdded = false;
};

HWND frameOf(HWND client) { return GetParent(client); }

// Rebuilds the whole list, because the numbers shift when an earlier child closes: "&2 Statutes"
// becomes "&1 Statutes" once the first child is gone.
void refreshWindowMenu(MdiClientState& st)
{
    if (!st.windowMenu || GetMenuItemCount(st.windowMenu) < 0)
        return;
    // With firstChildId 100 this deletes ids 100 to 109, so the application's own items in this
    // menu must keep out of that range.
    for (UINT i = 0; i < 10; ++i)
        DeleteMenu(st.windowMenu, st.firstChildId + i, MF_BYCOMMAND);
    if (st.children.empty()) {
        if (st.separatorAdded) {
            // With the child entries deleted above, the separator is expected to be the last item;
            // an item appended after it by someone else would be deleted in its place.
            DeleteMenu(st.windowMenu, static_cast<UINT>(GetMenuItemCount(st.windowMenu) - 1), MF_BYPOSITION);
            st.separatorAdded = false;
        }
        return;
    }
    if (!st.separatorAdded) {
        AppendMenu(st.windowMenu, MF_SEPARATOR, 0, nullptr);
        st.separatorAdded = true;
    }
    for (size_t i = 0; i < st.children.size() && i < 9; ++i) {
        char title[128] = {};
        GetWindowText(st.children[i], title, sizeof title);
        std::string label = "&" + std::to_string(i + 1) + " " + title;
        UINT flags = MF_STRING | (st.children[i] == st.active ? MF_CHECKED : 0);
        AppendMenu(st.windowMenu, flags, st.firstChildId + static_cast<UINT>(i), label.c_str());
    }
}

// While a child is maximised its system menu heads the frame's menu.
void showSystemMenuInFrame(HWND client, MdiClientState& st, HWND child)
{
    HMENU frameMenu = GetMenu(frameOf(client));
    // A second insertion is refused until takeSystemMenuFromFrame has run, so callers that switch
    // children or menus take the old one out first.
    if (!frameMenu || st.menuHoldingSystemMenu)
        return;
    HMENU system = GetSystemMenu(child, FALSE);
    if (system && InsertMenu(frameMenu, 0, MF_BYPOSITION | MF_POPUP | MF_BITMAP, system, nullptr))
        st.menuHoldingSystemMenu = frameMenu;
}

void takeSystemMenuFromFrame(MdiClientState& st, HWND child)
{
    if (!st.menuHoldingSystemMenu)
        return;
    HMENU system = GetSystemMenu(child, FALSE);
    // A menu that no longer exists gives -1, the loop is skipped and the field is still cleared.
    int n = GetMenuItemCount(st.menuHoldingSystemMenu);
    for (int i = 0; i < n; ++i)
        if (GetSubMenu(st.menuHoldingSystemMenu, i) == system) {
            // RemoveMenu leaves the popup alive, since it still belongs to the child. The loop
            // stops here because positions and n no longer match after the removal.
            RemoveMenu(st.menuHoldingSystemMenu, static_cast<UINT>(i), MF_BYPOSITION);
            break;
        }
    st.menuHoldingSystemMenu = 0;
    DrawMenuBar(0);
}

// Lets the child's border and caption hang outside the client so that its inner area fills it
// exactly. For a client of 600 by 300 and a child with 4 pixel borders and 24 pixels above its
// inner area, the child goes to (-4, -24) with size 608 by 328.
void fitMaximized(HWND client, HWND child)
{
    RECT c{};
    GetClientRect(client, &c);
    RECT w{}, inner{};
    GetWindowRect(child, &w);
    GetClientRect(child, &inner);
    POINT origin{0, 0};
    ClientToScreen(child, &origin);
    int left = origin.x - w.left, top = origin.y - w.top;
    int right = (w.right - w.left) - inner.right - left, bottom = (w.bottom - w.top) - inner.bottom - top;
    SetWindowPos(child, 0, -left, -top, c.right + left + right, c.bottom + top + bottom, SWP_NOZORDER | SWP_NOACTIVATE);
}

void activate(HWND client, MdiClientState& st, HWND child)
{
    // A handle that is not in the list is ignored, as is the child already active; 0 is accepted
    // and leaves no child active.
    if (child == st.active || (child && std::find(st.children.begin(), st.children.end(), child) == st.children.end()))
        return;
    HWND old = st.active;
    // Read now, because restoring the old child further down clears st.maximized.
    bool wasMaximized = old && st.maximized == old;
    // Set before any message goes out: SetFocus below reaches the child's WM_SETFOCUS, which asks
    // for the active child and would request activation again if it found the old one.
    st.active = child;
    if (old && IsWindow(old)) {
        SendMessage(old, WM_NCACTIVATE, FALSE, 0);
        SendMessage(old, WM_MDIACTIVATE, FALSE, MAKELPARAM(child, old));
    }
    if (child) {
        SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        if (wasMaximized && IsWindow(old)) {
            // The maximised look goes over to the child activated next.
            ShowWindow(old, SW_RESTORE);
            // The old child's restore has already taken its system menu out of the frame, so the
            // size report from this call can insert the new one.
            ShowWindow(child, SW_SHOWMAXIMIZED);
            fitMaximized(client, child);
        }
        SendMessage(child, WM_NCACTIVATE, TRUE, 0);
        SendMessage(child, WM_MDIACTIVATE, TRUE, MAKELPARAM(child, old));
        SetFocus(child);
    }
    refreshWindowMenu(st);
}

HWND createChild(HWND client, MdiClientState& st, MDICREATESTRUCT* mcs)
{
    if (!mcs || !mcs->szClass)
        return 0;
    size_t n = st.children.size();
    int x = mcs->x, y = mcs->y, cx = mcs->cx, cy = mcs->cy;
    RECT c{};
    GetClientRect(client, &c);
    if (x == CW_USEDEFAULT) {
        // The offset starts over after eight children: the third gets (40, 40), the ninth (0, 0)
        // again.
        x = static_cast<int>(n % 8) * kCascadeStep;
        y = static_cast<int>(n % 8) * kCascadeStep;
    }
    if (cx == CW_USEDEFAULT) {
        cx = c.right * 3 / 4;
        cy = c.bottom * 3 / 4;
    }
    // The maximise and minimise bits are held back at creation; a wanted maximise is done below,
    // once the child is in the list.
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX |
                  WS_MAXIMIZEBOX | (static_cast<DWORD>(mcs->style) & ~(WS_MAXIMIZE | WS_MINIMIZE));
    HWND child = CreateWindowEx(0, mcs->szClass, mcs->szTitle, style, x, y, cx, cy, client,
                                static_cast<HMENU>(st.firstChildId + n), mcs->hOwner, mcs);
    if (!child)
        return 0;
    // Has to come before activate, which refuses a child it does not find in the list.
    st.children.push_back(child);
    bool maximize = st.maximized != 0 || (mcs->style & WS_MAXIMIZE);
    activate(client, st, child);
    // When the previously active child was maximised, activate has already carried that state over
    // and nothing is left to do here.
    if (maximize && st.maximized != child) {
        ShowWindow(child, SW_SHOWMAXIMIZED);
        fitMaximized(client, child);
    }
    return child;
}

// Runs inside DestroyWindow, from the child's WM_DESTROY. It leaves the window menu and the choice
// of the next active child to the WM_MDIDESTROY handler.
void childGone(MdiClientState& st, HWND child)
{
    if (st.maximized == child) {
        takeSystemMenuFromFrame(st, child);
        st.maximized = 0;
    }
    std::erase(st.children, child);
    if (st.active == child)
        st.active = 0;
}

// Keeps at most one child recorded as maximised. Repeated reports of the same state change
// nothing, and a restored or minimised report counts only when it comes from the recorded child.
void childSized(HWND client, MdiClientState& st, HWND child, WPARAM kind)
{
    if (kind == SIZE_MAXIMIZED) {
        if (st.maximized && st.maximized != child) {
            takeSystemMenuFromFrame(st, st.maximized);
            st.maximized = 0;
        }
        if (st.maximized != child) {
            st.maximized = child;
            showSystemMenuInFrame(client, st, child);
        }
    } else if (st.maximized == child) {
        takeSystemMenuFromFrame(st, child);
        st.maximized = 0;
    }
}

void cascade(HWND client, MdiClientState& st)
{
    RECT c{};
    GetClientRect(client, &c);
    int i = 0;
    for (HWND child : st.children) {
        // Restoring first lets the size report take the system menu out of the frame before the
        // child gets its cascade place.
        if (IsZoomed(child))
            ShowWindow(child, SW_RESTORE);
        SetWindowPos(child, 0, i * kCascadeStep, i * kCascadeStep, c.right * 3 / 4, c.bottom * 3 / 4,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        ++i;
    }
}

}  // namespace

LRESULT mdiClientWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        controlStates().make<MdiClientState>(hwnd);
    // There is no state before WM_NCCREATE or after WM_NCDESTROY, so messages at those times get
    // the default handling.
    auto* st = stateOf<MdiClientState>(hwnd);
    if (!st)
        return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_CREATE: {
        auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        // Without a CLIENTCREATESTRUCT the menu stays 0 and refreshWindowMenu does nothing.
        if (auto* ccs = cs ? static_cast<const CLIENTCREATESTRUCT*>(cs->lpCreateParams) : nullptr) {
            st->windowMenu = ccs->hWindowMenu;
            st->firstChildId = ccs->idFirstChild;
        }
        return 0;
    }
    case WM_NCDESTROY: controlStates().drop(hwnd); return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_MDICREATE: return createChild(hwnd, *st, reinterpret_cast<MDICREATESTRUCT*>(lParam));
    case WM_MDIDESTROY: {
        HWND child = static_cast<HWND>(wParam);
        if (std::find(st->children.begin(), st->children.end(), child) == st->children.end())
            return 0;
        // Read before DestroyWindow, since childGone clears st->active during that call.
        bool wasActive = st->active == child;
        DestroyWindow(child);
        // The most recently created of the remaining children takes over.
        if (wasActive && !st->children.empty())
            activate(hwnd, *st, st->children.back());
        // Needed for an inactive child as well, because activate has not run then and its entry
        // would stay in the menu.
        refreshWindowMenu(*st);
        return 0;
    }
    case WM_MDIACTIVATE: activate(hwnd, *st, static_cast<HWND>(wParam)); return 0;
    case WM_MDIGETACTIVE:
        return MAKELONG(st->active, static_cast<WORD>(st->active && st->maximized == st->active ? 1 : 0));
    case WM_MDINEXT: {
        if (st->children.size() < 2)
            return 0;
        auto it = std::find(st->children.begin(), st->children.end(), st->active);
        size_t at = it == st->children.end() ? 0 : static_cast<size_t>(it - st->children.begin());
        // Adding the size before subtracting 1 keeps the unsigned value from wrapping: going back
        // from 0 among 3 children gives (0 + 3 - 1) % 3 = 2.
        size_t next = lParam ? (at + st->children.size() - 1) % st->children.size() : (at + 1) % st->children.size();
        activate(hwnd, *st, st->children[next]);
        return 0;
    }
    case WM_MDIMAXIMIZE: {
        HWND child = static_cast<HWND>(wParam);
        if (std::find(st->children.begin(), st->children.end(), child) == st->children.end())
            return 0;
        ShowWindow(child, SW_SHOWMAXIMIZED);
        fitMaximized(hwnd, child);
        activate(hwnd, *st, child);
        return 0;
    }
    // No state is touched here; the child's WM_SIZE report clears the maximised child and its
    // menu.
    case WM_MDIRESTORE: ShowWindow(static_cast<HWND>(wParam), SW_RESTORE); return 0;
    case WM_MDICASCADE:
    case WM_MDITILE:
    case WM_MDIICONARRANGE: cascade(hwnd, *st); return 0;
    case WM_MDISETMENU: {
        HWND frame = frameOf(hwnd);
        HMENU old = GetMenu(frame);
        if (HMENU frameMenu = static_cast<HMENU>(LOWORD(lParam))) {
            // The system menu leaves the old menu before the switch, otherwise
            // showSystemMenuInFrame would find it still recorded and insert nothing.
            if (st->maximized)
                takeSystemMenuFromFrame(*st, st->maximized);
            SetMenu(frame, frameMenu);
            if (st->maximized)
                showSystemMenuInFrame(hwnd, *st, st->maximized);
        }
        if (HMENU windowMenu = static_cast<HMENU>(HIWORD(lParam))) {
            st->windowMenu = windowMenu;
            // The new menu has no separator from the client yet, so the refresh must append one.
            st->separatorAdded = false;
            refreshWindowMenu(*st);
        }
        return old;
    }
    case kChildChanged:
        if (LOWORD(lParam) == kChildGone)
            childGone(*st, static_cast<HWND>(wParam));
        else
            childSized(hwnd, *st, static_cast<HWND>(wParam), HIWORD(lParam));
        return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

void registerMdiClass(UserSystem& system)
{
    auto cls = std::make_shared<WindowClass>();
    cls->name = "MDICLIENT";
    cls->proc = mdiClientWindowProc;
    cls->system = true;
    cls->cursor = system.systemCursor(IDC_ARROW);
    system.windows().addClass(std::move(cls));
}

}  // namespace platform::user

using platform::user::kChildChanged;
using platform::user::kChildGone;
using platform::user::kChildSized;

LRESULT DefFrameProc(HWND frame, HWND client, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        if (client && IsWindow(client)) {
            RECT c{};
            GetClientRect(frame, &c);
            MoveWindow(client, 0, 0, c.right, c.bottom, TRUE);
        }
        return 0;
    case WM_COMMAND:
        if (client)
            if (auto* st = platform::user::stateOf<platform::user::MdiClientState>(client)) {
                UINT first = st->firstChildId;
                // With idFirstChild 100 and two children, 100 and 101 pick a child and other
                // commands go to DefWindowProc.
                if (wParam >= first && wParam < first + st->children.size()) {
                    SendMessage(client, WM_MDIACTIVATE, st->children[wParam - first], 0);
                    return 0;
                }
            }
        return DefWindowProc(frame, message, wParam, lParam);
    case WM_SETFOCUS:
        if (client && IsWindow(client)) {
            LRESULT active = SendMessage(client, WM_MDIGETACTIVE, 0, 0);
            SetFocus(LOWORD(active) ? static_cast<HWND>(LOWORD(active)) : client);
        }
        return 0;
    default: return DefWindowProc(frame, message, wParam, lParam);
    }
}

LRESULT DefMDIChildProc(HWND child, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND client = GetParent(child);
    switch (message) {
    case WM_SIZE:
        SendMessage(client, kChildChanged, child, MAKELPARAM(kChildSized, wParam));
        return DefWindowProc(child, message, wParam, lParam);
    // Reported while the child handle is still valid, so the client can find its system menu and
    // remove it.
    case WM_DESTROY:
        SendMessage(client, kChildChanged, child, MAKELPARAM(kChildGone, 0));
        return DefWindowProc(child, message, wParam, lParam);
    case WM_CHILDACTIVATE:
    case WM_MOUSEACTIVATE:
        SendMessage(client, WM_MDIACTIVATE, child, 0);
        return message == WM_MOUSEACTIVATE ? MA_ACTIVATE : 0;
    case WM_SYSCOMMAND:
        // The low four bits of a system command are used by the system itself, so they are masked
        // off before comparing: 0xF032 is still SC_MAXIMIZE, 0xF030.
        switch (wParam & 0xFFF0) {
        case SC_CLOSE: SendMessage(client, WM_MDIDESTROY, child, 0); return 0;
        case SC_MAXIMIZE: SendMessage(client, WM_MDIMAXIMIZE, child, 0); return 0;
        case SC_RESTORE: SendMessage(client, WM_MDIRESTORE, child, 0); return 0;
        case SC_NEXTWINDOW: SendMessage(client, WM_MDINEXT, child, 0); return 0;
        default: return DefWindowProc(child, message, wParam, lParam);
        }
    // Closing goes through the client and not straight to DestroyWindow, so that another child is
    // activated and the window menu rebuilt.
    case WM_CLOSE: SendMessage(client, WM_MDIDESTROY, child, 0); return 0;
    case WM_SETFOCUS:
        if (client) {
            LRESULT active = SendMessage(client, WM_MDIGETACTIVE, 0, 0);
            // This check ends the round trip in which activate sets the focus and the focus asks
            // for activation.
            if (LOWORD(active) != child)
                SendMessage(client, WM_MDIACTIVATE, child, 0);
        }
        return DefWindowProc(child, message, wParam, lParam);
    default: return DefWindowProc(child, message, wParam, lParam);
    }
}

BOOL TranslateMDISysAccel(HWND, MSG*) { return FALSE; }
