// The BUTTON class: push and default push buttons, check boxes (plain,
// automatic, three-state), radio buttons (plain, automatic), group boxes
// and owner-drawn buttons. A button holds its check state and its pushed
// look, takes the mouse and the space bar, and tells its parent BN_CLICKED.
//
// Its painting is paint/button_paint.cpp, from this state.
//
// Not written yet: owner-drawn buttons' WM_DRAWITEM, and the dialog's
// moving of the default look to a focused push button.
#include "platform/user/controls/control_classes.h"
#include "platform/user/controls/control_support.h"
#include "platform/user/controls/paint/control_look.h"
#include "platform/user/controls/paint/control_paint.h"
#include "platform/user/message_api.h"
#include "platform/user/user_system.h"
#include "platform/user/window_api.h"

namespace platform::user {

namespace {

// Turns mouse, keyboard and BM_ messages into a check state, a pushed look and BN_CLICKED.
// buttonWindowProc makes this state at WM_NCCREATE, finds it again for later messages and drops it
// at WM_NCDESTROY; without it a message goes to DefWindowProc. A press sets the pushed look, and a
// release inside the button, or of the space bar, goes through click, which updates the automatic
// kinds and then tells the parent. The parent may destroy the button while it is being told, so
// nothing may touch the state after click returns.
struct ButtonState : ControlState {
    // setCheck writes it for radio buttons and check boxes alone, so a push button stays at
    // BST_UNCHECKED.
    UINT check = BST_UNCHECKED;
    bool pushed = false;  // drawn pressed (mouse held inside, space held)
    bool focused = false;
    bool tracking = false;  // the mouse went down on it and it has the capture
};

// The button kind is a number in the low four bits, not a set of flags: 0x23 (BS_LEFTTEXT with
// BS_AUTOCHECKBOX) gives 3.
DWORD typeOf(DWORD style) { return style & 0x0F; }

bool isRadio(DWORD type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }
bool isCheckBox(DWORD type)
{
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}

LRESULT dialogCodeOf(DWORD type)
{
    // The dialog reads these codes to move the focus and the default look; a group box answers as
    // a static so that it is passed over. Check boxes take the default case.
    switch (type) {
    case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_PUSHBUTTON:
    case BS_OWNERDRAW:
    case BS_USERBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX: return DLGC_STATIC;
    default: return DLGC_BUTTON;
    }
}

// The one way the check state changes.
void setCheck(HWND hwnd, ButtonState& st, UINT check)
{
    Window* w = recordOf(hwnd);
    if (!w)
        return;
    DWORD type = typeOf(w->style);
    if (!isRadio(type) && !isCheckBox(type))
        return;
    UINT most = (type == BS_3STATE || type == BS_AUTO3STATE) ? BST_INDETERMINATE : BST_CHECKED;
    // A value too large for the kind is cut, not refused: 2 sent to a two-state check box becomes
    // 1.
    check = check > most ? most : check;
    // Only the checked button of a radio group is a tab stop.
    if (isRadio(type))
        w->style = check ? (w->style | WS_TABSTOP) : (w->style & ~WS_TABSTOP);
    // Comes after the tab stop update, so unchecking a radio button that is already unchecked
    // still clears its WS_TABSTOP.
    if (st.check == check)
        return;
    st.check = check;
    repaint(hwnd);
}

void setPushed(HWND hwnd, ButtonState& st, bool pushed)
{
    if (st.pushed == pushed)
        return;
    st.pushed = pushed;
    repaint(hwnd);
}

void click(HWND hwnd, ButtonState& st)
{
    DWORD type = typeOf(styleOf(hwnd));
    switch (type) {
    case BS_AUTOCHECKBOX: setCheck(hwnd, st, st.check ? BST_UNCHECKED : BST_CHECKED); break;
    // Cycles 0, 1, 2 and back to 0: unchecked, checked, indeterminate.
    case BS_AUTO3STATE: setCheck(hwnd, st, (st.check + 1) % 3); break;
    case BS_AUTORADIOBUTTON:
        // A group can hold other controls and plain radio buttons, which stay as they are. stateOf
        // gives null for a control that is not a button, even if its style bits look like an
        // automatic radio button's.
        for (HWND other : groupOf(hwnd))
            if (other != hwnd && typeOf(styleOf(other)) == BS_AUTORADIOBUTTON)
                if (auto* os = stateOf<ButtonState>(other))
                    setCheck(other, *os, BST_UNCHECKED);
        setCheck(hwnd, st, BST_CHECKED);
        break;
    // The plain kinds keep their check state; the parent changes it with BM_SETCHECK if it wants
    // to.
    default: break;
    }
    // Sent last, so a parent that asks for BM_GETCHECK in its handler gets the new state.
    notifyParent(hwnd, BN_CLICKED);
}

bool insideClient(HWND hwnd, LPARAM lParam)
{
    RECT r{};
    GetClientRect(hwnd, &r);
    // Under capture the point can lie left of or above the button, so the words are read as
    // signed: 0xFFFF is -1, not 65535.
    auto x = static_cast<int16_t>(LOWORD(lParam));
    auto y = static_cast<int16_t>(HIWORD(lParam));
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

void endTracking(HWND hwnd, ButtonState& st)
{
    st.tracking = false;
    // The capture may have passed to another window by now, and that one must keep it.
    if (GetCapture() == hwnd)
        ReleaseCapture();
    setPushed(hwnd, st, false);
}

}  // namespace

LRESULT buttonWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Made before the lookup below, so that WM_NCCREATE itself already finds a state.
    if (message == WM_NCCREATE)
        controlStates().make<ButtonState>(hwnd);
    auto* st = stateOf<ButtonState>(hwnd);
    if (!st)
        return DefWindowProc(hwnd, message, wParam, lParam);
    LRESULT result = 0;
    if (handleFontMessage(*st, hwnd, message, wParam, lParam, result))
        return result;
    DWORD type = typeOf(styleOf(hwnd));
    switch (message) {
    case WM_PAINT: paintInPaintCycle(hwnd, paintButton); return 0;
    // st dangles once the state is dropped; DefWindowProc gets just the message.
    case WM_NCDESTROY: controlStates().drop(hwnd); return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_GETDLGCODE: return dialogCodeOf(type);
    case WM_NCHITTEST:
        // A group box is only a frame: the mouse reaches what lies under it.
        if (type == BS_GROUPBOX)
            return HTTRANSPARENT;
        return DefWindowProc(hwnd, message, wParam, lParam);
    case BM_GETCHECK: return isRadio(type) || isCheckBox(type) ? static_cast<LRESULT>(st->check) : 0;
    case BM_SETCHECK: setCheck(hwnd, *st, wParam); return 0;
    case BM_GETSTATE:
        // The check value fills the two low bits and the flags lie above it: checked, pushed and
        // focused is 1 + 4 + 8 = 13.
        return static_cast<LRESULT>(st->check | (st->pushed ? BST_PUSHED : 0) | (st->focused ? BST_FOCUS : 0));
    case BM_SETSTATE: setPushed(hwnd, *st, wParam != 0); return 0;
    case BM_SETSTYLE:
        if (Window* w = recordOf(hwnd)) {
            // The low word holds the button's own style bits and is replaced; the WS_ bits in the
            // high word stay. 0x50010000 with wParam 9 becomes 0x50010009.
            w->style = (w->style & 0xFFFF0000u) | (static_cast<DWORD>(wParam) & 0xFFFFu);
            if (LOWORD(lParam))
                repaint(hwnd);
        }
        return 0;
    case kClickButtonMessage:
        // This message comes without a mouse press, so the enabled state has to be tested here.
        if (IsWindowEnabled(hwnd) && type != BS_GROUPBOX)
            click(hwnd, *st);
        return 0;
    case WM_LBUTTONDBLCLK:
        // These kinds report the second press and start no tracking, so the release that follows
        // sends no further BN_CLICKED. Push buttons and check boxes treat it as a fresh press, and
        // fast clicks each count.
        if (isRadio(type) || type == BS_OWNERDRAW || type == BS_USERBUTTON) {
            notifyParent(hwnd, BN_DOUBLECLICKED);
            return 0;
        }
        [[fallthrough]];
    case WM_LBUTTONDOWN:
        if (type == BS_GROUPBOX)
            return 0;
        SetFocus(hwnd);
        // With the capture the button also hears of moves and the release outside its window.
        SetCapture(hwnd);
        st->tracking = true;
        setPushed(hwnd, *st, true);
        return 0;
    case WM_MOUSEMOVE:
        // Dragging out lifts the button and dragging back presses it again; the release decides
        // whether it was a click.
        if (st->tracking)
            setPushed(hwnd, *st, insideClient(hwnd, lParam));
        return 0;
    case WM_LBUTTONUP:
        if (st->tracking) {
            bool inside = insideClient(hwnd, lParam);
            // Ends the press before the click, so the parent's handler runs with the capture free
            // and the button drawn up.
            endTracking(hwnd, *st);
            if (inside)
                click(hwnd, *st);
        }
        return 0;
    case WM_KEYDOWN:
        // A held key repeats WM_KEYDOWN; the first one is enough. The click waits for the key's
        // release.
        if (wParam == VK_SPACE && !(HIWORD(lParam) & KF_REPEAT))
            setPushed(hwnd, *st, true);
        return 0;
    case WM_KEYUP:
        // If the look was lifted in between, as by a loss of focus, the release clicks nothing.
        if (wParam == VK_SPACE && st->pushed) {
            setPushed(hwnd, *st, false);
            click(hwnd, *st);
        }
        return 0;
    case WM_SETFOCUS:
        st->focused = true;
        repaint(hwnd);
        return 0;
    case WM_KILLFOCUS:
        st->focused = false;
        if (st->tracking)
            endTracking(hwnd, *st);
        // A press by the space bar sets no tracking, so its look has to be lifted here.
        setPushed(hwnd, *st, false);
        repaint(hwnd);
        return 0;
    case WM_CANCELMODE:
        if (st->tracking)
            endTracking(hwnd, *st);
        return 0;
    case WM_ENABLE: repaint(hwnd); return 0;
    case WM_SETTEXT: {
        // The new text has to be stored before the repaint is asked for.
        LRESULT r = DefWindowProc(hwnd, message, wParam, lParam);
        repaint(hwnd);
        return r;
    }
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace platform::user
