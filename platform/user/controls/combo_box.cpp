// The COMBOBOX class: drop-down lists (CBS_DROPDOWNLIST), drop-down combos
// with an edit part (CBS_DROPDOWN) and simple combos (CBS_SIMPLE), sorted
// or not. The list and the edit part are models inside the combo, not
// windows of their own, so a CBT hook sees only the combo itself.
//
// Open, the drop-down list lies below the combo's window and the combo
// holds the mouse capture, so a click on an entry reaches the combo with
// the point below its client area: it chooses the entry (CBN_SELCHANGE,
// CBN_SELENDOK, CBN_CLOSEUP); a click elsewhere closes the list
// (CBN_SELENDCANCEL, CBN_CLOSEUP). The window is as high as its edit part;
// the template's height minus that is the list's.
//
// Its painting is paint/combo_box_paint.cpp.
//
// Not written yet: painting the open list, the edit part's clipboard and word moves (it
// takes characters, Backspace, Delete, Home, End and the side arrows),
// owner-drawn combos, press-drag-release choosing in one movement.
#include "platform/user/controls/combo_box.h"

#include "platform/user/controls/control_classes.h"
#include "platform/user/controls/control_support.h"
#include "platform/user/controls/paint/control_look.h"
#include "platform/user/controls/paint/control_paint.h"
#include "platform/user/controls/edit_buffer.h"
#include "platform/user/controls/list_box.h"
#include "platform/user/controls/list_model.h"
#include "platform/user/message_api.h"
#include "platform/user/user_system.h"
#include "platform/user/window_api.h"

#include <algorithm>
#include <cstring>

namespace platform::user {

namespace {

// Runs one window as an edit part, a list and an arrow, with the entries in a ListModel and the
// typed text in an EditBuffer. comboBoxWindowProc makes the state at WM_NCCREATE and WM_CREATE
// splits the window's height between the two parts. Mouse, keys and CB_ messages then meet in
// selectEntry, which changes the choice, and in dropDown and closeUp, which open and close the
// list. After a change to the choice or the typed text, mirrorText copies the result into the
// window's own text.
constexpr int kEditPartPadding = 6;  // the edit part is a line plus its border
constexpr int kButtonWidth = 17;     // the drop-down arrow, as wide as a scroll bar

struct ComboState : ControlState {
    ListModel model;
    EditBuffer edit;
    // Stays false for a simple combo, whose list is always in view; code that asks whether the
    // list shows has to test the kind too.
    bool dropped = false;
    int editHeight = 0;
    int listHeight = 0;
    // 0 until CB_SETITEMHEIGHT sets it; until then the font's line height counts.
    int itemHeight = 0;
    bool focused = false;
    bool extendedUi = false;
    bool listScrolls = false;  // the template's WS_VSCROLL, for the list
};

// The kind is a number in the two low bits, not flags: 0x0103 (CBS_SORT with a drop-down list)
// gives 3.
DWORD kindOf(HWND hwnd) { return styleOf(hwnd) & 0x3; }
bool hasEdit(HWND hwnd) { return kindOf(hwnd) != CBS_DROPDOWNLIST; }
// Other methods divide by this, so it must stay above zero.
int itemHeightOf(const ComboState& st) { return st.itemHeight > 0 ? st.itemHeight : lineHeightOf(st.font); }

void mirrorText(HWND hwnd, const ComboState& st)
{
    Window* w = recordOf(hwnd);
    if (!w)
        return;
    if (hasEdit(hwnd)) {
        w->text = st.edit.text();
    } else {
        // With nothing chosen the index is -1 and there is no entry, so the window's text becomes
        // empty.
        auto* e = st.model.entry(st.model.current());
        w->text = e ? e->text : "";
    }
}

// The one way the chosen entry changes; a person's choice notifies.
void selectEntry(HWND hwnd, ComboState& st, int index, bool byUser)
{
    // A negative index is let through and clears the choice; one past the end changes nothing.
    if (index >= 0 && !st.model.valid(index))
        return;
    // Has to be read before select overwrites the current entry.
    bool changed = st.model.current() != index;
    st.model.select(index);
    if (hasEdit(hwnd)) {
        auto* e = st.model.entry(index);
        st.edit.setText(e ? e->text : "");
        // Selects the whole text, so the next typed character replaces it.
        st.edit.selectAll();
    }
    mirrorText(hwnd, st);
    repaint(hwnd);
    // A closed list reports real changes alone: Down on the last entry sends nothing. An open or
    // simple list reports each choice, even of the entry already chosen. CB_SETCURSEL,
    // CB_SELECTSTRING and WM_SETTEXT pass false and stay silent.
    if (byUser && (changed || kindOf(hwnd) == CBS_SIMPLE || st.dropped))
        notifyParent(hwnd, CBN_SELCHANGE);
}

void dropDown(HWND hwnd, ComboState& st)
{
    if (st.dropped || kindOf(hwnd) == CBS_SIMPLE)
        return;
    // Sent before the entries are looked at, so a parent can fill the list in its handler and the
    // rows below are worked out from the new content.
    notifyParent(hwnd, CBN_DROPDOWN);
    st.dropped = true;
    // The list opens at the top, or as far down as the chosen entry needs.
    int rows = std::max(1, st.listHeight / itemHeightOf(st));
    int current = st.model.current();
    // With a list 80 high and entries of 16, 5 rows fit: entry 7 gives a top index of 3 and shows
    // as the last row, while entry 4 leaves the top at 0.
    st.model.setTopIndex(current >= rows ? current - rows + 1 : 0);
    if (GetFocus() != hwnd)
        SetFocus(hwnd);
    // The open list lies outside the combo's window, so without the capture clicks on it or beside
    // it would go to other windows.
    SetCapture(hwnd);
    repaint(hwnd);
}

void closeUp(HWND hwnd, ComboState& st, bool accepted)
{
    // Makes the call harmless on a closed list, so Enter, Esc, a loss of focus and WM_CANCELMODE
    // can all call it untested.
    if (!st.dropped)
        return;
    // Cleared before anything is sent: if a parent's handler moves the focus, WM_KILLFOCUS calls
    // closeUp again, and that call must end at the test above instead of notifying twice.
    st.dropped = false;
    if (GetCapture() == hwnd)
        ReleaseCapture();
    // accepted picks the notification and nothing else; the chosen entry stays as it is.
    notifyParent(hwnd, accepted ? CBN_SELENDOK : CBN_SELENDCANCEL);
    notifyParent(hwnd, CBN_CLOSEUP);
    repaint(hwnd);
}

int clientWidth(HWND hwnd)
{
    RECT r{};
    GetClientRect(hwnd, &r);
    return r.right - r.left;
}

// The entry under a point of the list part (which starts below the edit
// part), or -1.
int entryAt(HWND hwnd, const ComboState& st, int x, int y)
{
    // Coordinates are relative to the client area, and for a drop-down list y lies beyond its
    // bottom edge.
    int listTop = st.editHeight;
    if (x < 0 || x >= clientWidth(hwnd) || y < listTop || y >= listTop + st.listHeight)
        return -1;
    // With an edit part 22 high, entries of 16 and top index 3, y = 60 gives 3 + 38 / 16 = 5. The
    // test after it turns the blank space below the last entry into -1.
    int index = st.model.topIndex() + (y - listTop) / itemHeightOf(st);
    return st.model.valid(index) ? index : -1;
}

void onButtonDown(HWND hwnd, ComboState& st, LPARAM lParam)
{
    // Signed, because under capture a click can fall left of or above the combo.
    int x = static_cast<int16_t>(LOWORD(lParam));
    int y = static_cast<int16_t>(HIWORD(lParam));
    bool inEditPart = x >= 0 && x < clientWidth(hwnd) && y >= 0 && y < st.editHeight;
    if (kindOf(hwnd) == CBS_SIMPLE) {
        SetFocus(hwnd);
        int index = entryAt(hwnd, st, x, y);
        if (index >= 0)
            selectEntry(hwnd, st, index, true);
        return;
    }
    // An open list uses up the click: one on the edit part or the arrow closes it and does not
    // open it again.
    if (st.dropped) {
        int index = entryAt(hwnd, st, x, y);
        if (index >= 0) {
            // Goes before closeUp, while the list still counts as open, so CBN_SELCHANGE is sent
            // even for the same entry and comes ahead of CBN_SELENDOK.
            selectEntry(hwnd, st, index, true);
            closeUp(hwnd, st, true);
        } else {
            closeUp(hwnd, st, false);
        }
        return;
    }
    if (!inEditPart)
        return;
    SetFocus(hwnd);
    // A drop-down combo opens from its arrow; a drop-down list from anywhere.
    if (kindOf(hwnd) == CBS_DROPDOWNLIST || x >= clientWidth(hwnd) - kButtonWidth)
        dropDown(hwnd, st);
}

void editChanged(HWND hwnd, ComboState& st)
{
    // The window's text is brought up to date before the parent is told, since its handler is
    // likely to read it. The chosen entry of the list does not follow the typing.
    mirrorText(hwnd, st);
    repaint(hwnd);
    notifyParent(hwnd, CBN_EDITUPDATE);
    notifyParent(hwnd, CBN_EDITCHANGE);
}

// The caret keys of the edit part of a drop-down or simple combo.
bool onEditKey(HWND hwnd, ComboState& st, WPARAM vk)
{
    // Returns true when the key is used up. Up, Down, F4, Enter and Esc give false and go on to
    // the list's handling in onKeyDown.
    bool shift = UserSystem::current().keyDown(VK_SHIFT);
    size_t caret = st.edit.caret();
    switch (vk) {
    case VK_HOME: st.edit.moveCaret(0, shift); break;
    case VK_END: st.edit.moveCaret(st.edit.length(), shift); break;
    // The caret is unsigned, so 0 - 1 would wrap to a huge offset.
    case VK_LEFT: st.edit.moveCaret(caret > 0 ? caret - 1 : 0, shift); break;
    case VK_RIGHT: st.edit.moveCaret(caret + 1, shift); break;
    case VK_DELETE:
        // Leaves early because editChanged repaints by itself; with nothing to delete there is
        // neither a repaint nor a notification.
        if (st.edit.deleteForward())
            editChanged(hwnd, st);
        return true;
    default: return false;
    }
    repaint(hwnd);
    return true;
}

void onKeyDown(HWND hwnd, ComboState& st, WPARAM vk)
{
    // With an edit part, Home and End move the caret and never reach the list's cases below.
    if (hasEdit(hwnd) && onEditKey(hwnd, st, vk))
        return;
    int n = st.model.count();
    int current = st.model.current();
    switch (vk) {
    case VK_F4:
        if (st.dropped)
            closeUp(hwnd, st, true);
        else
            dropDown(hwnd, st);
        return;
    case VK_RETURN: closeUp(hwnd, st, true); return;
    case VK_ESCAPE: closeUp(hwnd, st, false); return;
    // With nothing chosen, current is -1 and Up gives max(0, -2) = 0, the first entry.
    case VK_UP:
        if (n)
            selectEntry(hwnd, st, std::max(0, current - 1), true);
        return;
    case VK_DOWN:
        // Stops at the end: with 5 entries and the last one chosen, min(4, 5) keeps 4.
        if (n)
            selectEntry(hwnd, st, current < 0 ? 0 : std::min(n - 1, current + 1), true);
        return;
    case VK_HOME:
        if (n)
            selectEntry(hwnd, st, 0, true);
        return;
    case VK_END:
        if (n)
            selectEntry(hwnd, st, n - 1, true);
        return;
    default: return;
    }
}

void onChar(HWND hwnd, ComboState& st, char c)
{
    if (!hasEdit(hwnd)) {
        // Enter, Esc and Tab also arrive as characters and must not start a search. The cast keeps
        // characters from 0x80 up from counting as negative and being dropped.
        if (static_cast<unsigned char>(c) < 0x20)
            return;
        // A letter jumps to an entry that begins with it, searching on from the chosen one;
        // without a match the choice stays.
        int found = st.model.findPrefix(st.model.current(), std::string(1, c));
        if (found >= 0)
            selectEntry(hwnd, st, found, true);
        return;
    }
    bool changed = false;
    if (c == '\b') {
        changed = st.edit.deleteBackward();
    } else if (static_cast<unsigned char>(c) >= 0x20) {
        // Typing replaces the selection. If the limit leaves no room the buffer can stay
        // unchanged, and then the parent hears nothing.
        auto r = st.edit.replaceSelection(std::string(1, c));
        changed = r.changed;
    }
    if (changed)
        editChanged(hwnd, st);
}

LRESULT added(HWND hwnd, ComboState& st, std::optional<int> index)
{
    // No index means the entry could not be stored; the parent gets a notification and the sender
    // an error code.
    if (!index) {
        notifyParent(hwnd, CBN_ERRSPACE);
        return CB_ERRSPACE;
    }
    (void)st;
    repaint(hwnd);
    return *index;
}

LRESULT comboMessage(HWND hwnd, ComboState& st, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The index is the low word read as signed, so 0xFFFF arrives as -1: no entry, or a search
    // from the start.
    auto index = static_cast<int16_t>(wParam);
    ListModel& m = st.model;
    // Copies the sender's string; a null pointer gives an empty one.
    auto text = [lParam] { return lParam ? std::string(reinterpret_cast<const char*>(lParam)) : std::string(); };
    switch (message) {
    case CB_ADDSTRING: return added(hwnd, st, m.add(text(), lParam));
    case CB_INSERTSTRING:
        // -1 and the count itself are both allowed and put the entry at the end.
        if (index < -1 || index > m.count())
            return CB_ERR;
        return added(hwnd, st, m.insert(index, text(), lParam));
    case CB_DELETESTRING: {
        // Asked before the removal, which can change the current entry.
        bool wasCurrent = m.current() == index;
        auto left = m.remove(index);
        if (!left)
            return CB_ERR;
        // An edit part keeps its text when the entry it came from is deleted.
        if (wasCurrent && !hasEdit(hwnd))
            mirrorText(hwnd, st);
        repaint(hwnd);
        return *left;
    }
    case CB_RESETCONTENT:
        m.clear();
        st.edit.setText("");
        mirrorText(hwnd, st);
        repaint(hwnd);
        return CB_OKAY;
    case CB_GETCOUNT: return m.count();
    case CB_GETCURSEL: return m.current() >= 0 ? m.current() : CB_ERR;
    case CB_SETCURSEL:
        // Any index without an entry, -1 included, clears the choice; the answer is then CB_ERR
        // even though the clearing worked.
        selectEntry(hwnd, st, m.valid(index) ? index : -1, false);
        return m.valid(index) ? index : CB_ERR;
    case CB_GETLBTEXT: {
        auto* e = m.entry(index);
        auto* out = reinterpret_cast<char*>(lParam);
        if (!e || !out)
            return CB_ERR;
        // Copies the closing null too, so the sender's buffer needs CB_GETLBTEXTLEN + 1 bytes:
        // "abc" writes 4 and answers 3.
        std::memcpy(out, e->text.c_str(), e->text.size() + 1);
        return static_cast<LRESULT>(e->text.size());
    }
    case CB_GETLBTEXTLEN: return m.valid(index) ? static_cast<LRESULT>(m.entry(index)->text.size()) : CB_ERR;
    case CB_FINDSTRING: {
        // A null string counts as not found; as an empty prefix it would match any entry.
        int found = lParam ? m.findPrefix(index, text()) : -1;
        return found >= 0 ? found : CB_ERR;
    }
    case CB_FINDSTRINGEXACT: {
        int found = lParam ? m.findExact(index, text()) : -1;
        return found >= 0 ? found : CB_ERR;
    }
    case CB_SELECTSTRING: {
        int found = lParam ? m.findPrefix(index, text()) : -1;
        if (found < 0)
            return CB_ERR;
        selectEntry(hwnd, st, found, false);
        return found;
    }
    case CB_GETITEMDATA: return m.valid(index) ? m.entry(index)->data : CB_ERR;
    case CB_SETITEMDATA: return m.setData(index, lParam) ? CB_OKAY : CB_ERR;
    case CB_SHOWDROPDOWN:
        // Hiding the list this way counts as accepting, so the parent gets CBN_SELENDOK.
        if (wParam)
            dropDown(hwnd, st);
        else
            closeUp(hwnd, st, true);
        return TRUE;
    case CB_GETDROPPEDSTATE: return st.dropped ? TRUE : FALSE;
    case CB_GETDROPPEDCONTROLRECT: {
        auto* r = reinterpret_cast<RECT*>(lParam);
        if (!r)
            return CB_ERR;
        GetWindowRect(hwnd, r);
        // The top moves first and the bottom is counted from the new top: a window at 100 with an
        // edit part of 22 and a list of 80 gives 122 to 202.
        r->top = static_cast<int16_t>(r->top + st.editHeight);
        r->bottom = static_cast<int16_t>(r->top + st.listHeight);
        return CB_OKAY;
    }
    case CB_LIMITTEXT:
        if (!hasEdit(hwnd))
            return FALSE;
        // 0 does not forbid typing; the buffer takes it as its largest limit, 65535.
        st.edit.setLimit(wParam);
        return TRUE;
    case CB_GETEDITSEL:
        if (!hasEdit(hwnd))
            return CB_ERR;
        return MAKELONG(static_cast<WORD>(st.edit.selectionStart()), static_cast<WORD>(st.edit.selectionEnd()));
    case CB_SETEDITSEL:
        if (!hasEdit(hwnd))
            return CB_ERR;
        // 0xFFFF as the end means the end of the text, so a start of 0 with it selects everything.
        st.edit.setSelection(LOWORD(lParam), HIWORD(lParam) == 0xFFFF ? st.edit.length() : HIWORD(lParam));
        return TRUE;
    case CB_SETEXTENDEDUI: st.extendedUi = wParam != 0; return CB_OKAY;
    case CB_GETEXTENDEDUI: return st.extendedUi ? TRUE : FALSE;
    case CB_SETITEMHEIGHT:
        // Zero must be kept out because the height is a divisor.
        if (LOWORD(lParam) == 0 || LOWORD(lParam) > 255)
            return CB_ERR;
        st.itemHeight = LOWORD(lParam);
        return CB_OKAY;
    case CB_GETITEMHEIGHT: return itemHeightOf(st);
    case CB_DIR: {
        LRESULT r = listDirectory(m, wParam, lParam ? text() : "*.*");
        repaint(hwnd);
        // listDirectory answers with list box codes, so its out-of-space code is turned into the
        // combo's.
        return r == LB_ERRSPACE ? CB_ERRSPACE : r;
    }
    default: return 0;
    }
}

LRESULT dialogCode(HWND hwnd, const ComboState& st, LPARAM lParam)
{
    LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS | (hasEdit(hwnd) ? DLGC_HASSETSEL : 0);
    // Null when the dialog asks in general and not about one message. With the list closed, Enter
    // and Esc are left to the dialog's default and cancel buttons.
    auto* msg = reinterpret_cast<const MSG*>(lParam);
    // An open list takes Enter and Esc itself, to close.
    if (st.dropped && msg && msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE))
        code |= DLGC_WANTALLKEYS;
    return code;
}

void onCreate(HWND hwnd, ComboState& st)
{
    Window* w = recordOf(hwnd);
    if (!w)
        return;
    int height = w->rect.bottom - w->rect.top;
    // A line height of 16 gives an edit part of 22, and a template height of 100 then leaves 78
    // for the list. A window lower than its edit part gets a list of 0 and keeps its height.
    st.editHeight = lineHeightOf(st.font) + kEditPartPadding;
    st.listHeight = std::max(0, height - st.editHeight);
    // A simple combo keeps its full height because its list is drawn inside the window.
    if (kindOf(hwnd) != CBS_SIMPLE)
        w->rect.bottom = static_cast<int16_t>(w->rect.top + std::min(height, st.editHeight));
}

}  // namespace

std::optional<DroppedList> droppedListOf(HWND combo)
{
    auto* st = stateOf<ComboState>(combo);
    // A window that is not a combo box has no ComboState and gives an empty result too.
    if (!st || (!st->dropped && kindOf(combo) != CBS_SIMPLE))
        return std::nullopt;
    DroppedList d;
    RECT r{};
    GetWindowRect(combo, &r);
    d.screen = RECT{r.left, static_cast<int16_t>(r.top + st->editHeight), r.right,
                    static_cast<int16_t>(r.top + st->editHeight + st->listHeight)};
    d.topIndex = st->model.topIndex();
    d.itemHeight = itemHeightOf(*st);
    // At least one row, even when the list is lower than an entry.
    d.rows = std::max(1, st->listHeight / d.itemHeight);
    return d;
}

LRESULT comboBoxWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        auto style = cs ? static_cast<DWORD>(cs->style) : 0;
        // Made ahead of the lookup below, so that the WM_NCCREATE case further down has a state to
        // work on.
        auto& st = controlStates().make<ComboState>(hwnd);
        st.model = ListModel(SelectionKind::Single, (style & CBS_SORT) ? Sorting::Sorted : Sorting::Unsorted);
        // The name can be a resource number instead of a pointer and must not be read as text
        // then. A drop-down list ignores it, since its text is that of the chosen entry.
        if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName) && (style & 0x3) != CBS_DROPDOWNLIST)
            st.edit.setText(cs->lpszName);
    }
    auto* st = stateOf<ComboState>(hwnd);
    if (!st)
        return DefWindowProc(hwnd, message, wParam, lParam);
    LRESULT result = 0;
    if (handleFontMessage(*st, hwnd, message, wParam, lParam, result))
        return result;
    // Relies on these two being the lowest and highest CB_ messages; one outside the range would
    // end in DefWindowProc. Those inside it that comboMessage does not know answer 0.
    if (message >= CB_GETEDITSEL && message <= CB_FINDSTRINGEXACT)
        return comboMessage(hwnd, *st, message, wParam, lParam);
    switch (message) {
    case WM_NCCREATE: {
        // The scroll bars a template gives a combo belong to its list, not
        // to the combo's own window.
        if (Window* w = recordOf(hwnd)) {
            st->listScrolls = (w->style & (WS_VSCROLL | WS_HSCROLL)) != 0;
            // Must happen before DefWindowProc sees the message, or the combo's own window would
            // be laid out with scroll bars.
            w->style &= ~(WS_VSCROLL | WS_HSCROLL);
        }
        LRESULT r = DefWindowProc(hwnd, message, wParam, lParam);
        // Comes after DefWindowProc, which sets the window's text from the creation name; a
        // drop-down list has no entry yet and ends up with an empty text.
        mirrorText(hwnd, *st);
        return r;
    }
    case WM_CREATE: onCreate(hwnd, *st); return 0;
    case WM_PAINT: paintInPaintCycle(hwnd, paintComboBox); return 0;
    // Nothing may use st after the drop.
    case WM_NCDESTROY: controlStates().drop(hwnd); return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_GETDLGCODE: return dialogCode(hwnd, *st, lParam);
    case WM_SETTEXT: {
        std::string t = lParam ? reinterpret_cast<const char*>(lParam) : "";
        if (hasEdit(hwnd)) {
            st->edit.setText(t);
            mirrorText(hwnd, *st);
            repaint(hwnd);
            return TRUE;
        }
        // A drop-down list cannot show a text of its own, so setting one chooses the entry that
        // matches it exactly and fails if there is none. The search starts at -1 to cover the
        // whole list.
        int found = st->model.findExact(-1, t);
        if (found < 0)
            return CB_ERR;
        selectEntry(hwnd, *st, found, false);
        return TRUE;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: onButtonDown(hwnd, *st, lParam); return 0;
    case WM_KEYDOWN: onKeyDown(hwnd, *st, wParam); return 0;
    case WM_SYSKEYDOWN:
        // Alt with Up or Down opens and closes the list; other Alt keys have to reach
        // DefWindowProc, which handles the menus.
        if ((wParam == VK_DOWN || wParam == VK_UP) && (HIWORD(lParam) & KF_ALTDOWN)) {
            if (st->dropped)
                closeUp(hwnd, *st, true);
            else
                dropDown(hwnd, *st);
            return 0;
        }
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_CHAR: onChar(hwnd, *st, static_cast<char>(wParam)); return 0;
    case WM_SETFOCUS:
        st->focused = true;
        repaint(hwnd);
        notifyParent(hwnd, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        // Closes first, so the parent gets CBN_SELENDCANCEL and CBN_CLOSEUP before CBN_KILLFOCUS.
        closeUp(hwnd, *st, false);
        st->focused = false;
        repaint(hwnd);
        notifyParent(hwnd, CBN_KILLFOCUS);
        return 0;
    case WM_CANCELMODE: closeUp(hwnd, *st, false); return 0;
    case WM_ENABLE:
        // A disabled combo takes no more clicks or keys, so an open list would keep the capture
        // with no way for the user to close it.
        if (!wParam)
            closeUp(hwnd, *st, false);
        repaint(hwnd);
        return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace platform::user
