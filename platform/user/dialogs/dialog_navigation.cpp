// The dialog manager's keyboard: IsDialogMessage and the tab and group
// order of a dialog's controls.
//
// Each key goes first to the focused control's WM_GETDLGCODE: a control
// that wants the message (DLGC_WANTMESSAGE), the arrows or the characters
// keeps them. Otherwise Tab and Shift+Tab move among WS_TABSTOP controls,
// the arrows move within a group (checking an automatic radio button they
// reach), Enter presses the focused push button or the default button,
// Esc presses Cancel, and a mnemonic (Alt+character, or the character
// alone when the focus does not take characters) presses its button or
// moves to the control after its label. Alt+character without a control
// of that mnemonic goes on to DefWindowProc, which makes it
// WM_SYSCOMMAND SC_KEYMENU with the character.
#include "platform/user/controls/control_classes.h"
#include "platform/user/controls/control_support.h"
#include "platform/user/dialogs/dialog_manager.h"
#include "platform/user/dialogs/mnemonic.h"
#include "platform/user/input_api.h"
#include "platform/user/message_api.h"
#include "platform/user/user_system.h"
#include "platform/user/window_api.h"

#include <algorithm>

namespace platform::user {

namespace {

// A control's own state counts, so the order is the same before the dialog shows.
bool usable(HWND hwnd)
{
    DWORD style = styleOf(hwnd);
    return IsWindow(hwnd) && (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

// The dialog's direct child that holds `hwnd` (the control itself, or the
// control a window inside it belongs to).
HWND childOf(HWND dialog, HWND hwnd)
{
    UserSystem& s = UserSystem::current();
    for (Window* w = s.windows().find(hwnd); w; w = s.windows().find(w->parent))
        if (w->parent == dialog)
            return w->handle;
    return 0;
}

LRESULT codeOf(HWND control, const MSG* msg = nullptr)
{
    return SendMessage(control, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(msg));
}

bool isPushButton(LRESULT code) { return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0; }

void pressCommand(HWND dialog, WORD id, HWND control)
{
    SendMessage(dialog, WM_COMMAND, id, MAKELPARAM(control, BN_CLICKED));
}

void onEnter(HWND dialog)
{
    HWND focus = childOf(dialog, GetFocus());
    if (focus && isPushButton(codeOf(focus)) && IsWindowEnabled(focus)) {
        pressCommand(dialog, static_cast<WORD>(GetDlgCtrlID(focus)), focus);
        return;
    }
    LRESULT def = SendMessage(dialog, DM_GETDEFID, 0, 0);
    WORD id = HIWORD(def) == DC_HASDEFID ? LOWORD(def) : static_cast<WORD>(IDOK);
    HWND button = GetDlgItem(dialog, id);
    if (button && !IsWindowEnabled(button)) {
        MessageBeep(0);
        return;
    }
    pressCommand(dialog, id, button);
}

void onEscape(HWND dialog)
{
    HWND cancel = GetDlgItem(dialog, IDCANCEL);
    if (cancel && !IsWindowEnabled(cancel)) {
        MessageBeep(0);
        return;
    }
    pressCommand(dialog, IDCANCEL, cancel);
}

void onArrow(HWND dialog, WPARAM vk)
{
    HWND focus = childOf(dialog, GetFocus());
    if (!focus)
        return;
    HWND next = GetNextDlgGroupItem(dialog, focus, (vk == VK_LEFT || vk == VK_UP) ? TRUE : FALSE);
    if (!next || next == focus)
        return;
    SetFocus(next);
    if (DialogInfo* info = dialogManager().find(dialog))
        info->savedFocus = next;
    if (codeOf(next) & DLGC_RADIOBUTTON)
        SendMessage(next, kClickButtonMessage, 0, 0);
}

// The control whose label carries the mnemonic `c`, searching from the one
// after the focus round to it; statics with SS_NOPREFIX carry none.
HWND findMnemonic(HWND dialog, char c)
{
    std::vector<HWND> children = UserSystem::current().windows().childrenOf(dialog);
    if (children.empty())
        return 0;
    HWND focus = childOf(dialog, GetFocus());
    size_t start = 0;
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i] == focus)
            start = i + 1;
    for (size_t k = 0; k < children.size(); ++k) {
        HWND h = children[(start + k) % children.size()];
        if (!(styleOf(h) & WS_VISIBLE))
            continue;
        LRESULT code = codeOf(h);
        if (!(code & (DLGC_STATIC | DLGC_BUTTON)))
            continue;
        if ((code & DLGC_STATIC) && (styleOf(h) & SS_NOPREFIX))
            continue;
        if ((code & DLGC_BUTTON) && !IsWindowEnabled(h))
            continue;
        char text[256] = {};
        GetWindowText(h, text, sizeof text);
        if (hasMnemonic(text, c))
            return h;
    }
    return 0;
}

// A label's mnemonic moves to the first usable control after it.
HWND controlAfterLabel(HWND dialog, HWND label)
{
    std::vector<HWND> children = UserSystem::current().windows().childrenOf(dialog);
    auto it = std::find(children.begin(), children.end(), label);
    if (it == children.end())
        return 0;
    for (++it; it != children.end(); ++it)
        if (usable(*it) && !(codeOf(*it) & DLGC_STATIC))
            return *it;
    return 0;
}

bool activateMnemonic(HWND dialog, char c)
{
    HWND control = findMnemonic(dialog, c);
    if (!control)
        return false;
    LRESULT code = codeOf(control);
    if (code & DLGC_STATIC) {
        if (HWND next = controlAfterLabel(dialog, control))
            focusControl(dialog, next);
        return true;
    }
    if (!isPushButton(code))
        focusControl(dialog, control);
    SendMessage(control, kClickButtonMessage, 0, 0);
    return true;
}

void dispatch(MSG* msg)
{
    TranslateMessage(msg);
    DispatchMessage(msg);
}

}  // namespace

}  // namespace platform::user

using namespace platform::user;

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous)
{
    std::vector<HWND> children = UserSystem::current().windows().childrenOf(dialog);
    if (children.empty())
        return 0;
    if (previous)
        std::reverse(children.begin(), children.end());
    HWND from = control ? childOf(dialog, control) : HWND{0};
    size_t start = 0;
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i] == from)
            start = i + 1;
    for (size_t k = 0; k < children.size(); ++k) {
        HWND h = children[(start + k) % children.size()];
        if ((styleOf(h) & WS_TABSTOP) && usable(h))
            return h;
    }
    return from;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous)
{
    HWND from = childOf(dialog, control);
    std::vector<HWND> group = groupOf(from);
    if (group.empty())
        return from;
    if (previous)
        std::reverse(group.begin(), group.end());
    auto at = std::find(group.begin(), group.end(), from);
    size_t start = at == group.end() ? 0 : static_cast<size_t>(at - group.begin()) + 1;
    for (size_t k = 0; k < group.size(); ++k) {
        HWND h = group[(start + k) % group.size()];
        if (usable(h))
            return h;
    }
    return from;
}

BOOL IsDialogMessage(HWND dialog, MSG* msg)
{
    if (!msg || !IsWindow(dialog) || !msg->hwnd || (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)))
        return FALSE;
    UINT m = msg->message;
    if (m != WM_KEYDOWN && m != WM_CHAR && m != WM_SYSCHAR) {
        dispatch(msg);
        return TRUE;
    }
    LRESULT code = codeOf(msg->hwnd, msg);
    if (code & DLGC_WANTMESSAGE) {
        dispatch(msg);
        return TRUE;
    }
    if (m == WM_KEYDOWN) {
        switch (msg->wParam) {
        case VK_TAB:
            if (code & DLGC_WANTTAB)
                break;
            SendMessage(dialog, WM_NEXTDLGCTL, UserSystem::current().keyDown(VK_SHIFT) ? 1 : 0, 0);
            return TRUE;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            if (code & DLGC_WANTARROWS)
                break;
            onArrow(dialog, msg->wParam);
            return TRUE;
        case VK_RETURN: onEnter(dialog); return TRUE;
        case VK_ESCAPE: onEscape(dialog); return TRUE;
        default: break;
        }
        dispatch(msg);
        return TRUE;
    }
    char c = static_cast<char>(msg->wParam);
    bool mnemonicKey = m == WM_SYSCHAR || !(code & DLGC_WANTCHARS);
    if (mnemonicKey && static_cast<unsigned char>(c) > ' ' && activateMnemonic(dialog, c))
        return TRUE;
    dispatch(msg);
    return TRUE;
}
