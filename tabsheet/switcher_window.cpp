// The switcher's window procedure: painting, focus, keyboard and mouse.
// A switcher without a record (its creation failed) leaves every message
// to DefWindowProc: it shows its white class background and reacts to
// nothing.
#include "tabsheet/switcher.h"

#include "tabsheet/tab_label.h"
#include "tabsheet/tabsheet.h"

#include "platform/user/controls/control_constants.h"
#include "platform/user/user.h"

namespace tabsheet {

namespace {

// The dialog manager leaves the arrow keys and characters to the switcher.
constexpr LRESULT kSwitcherDialogCode = DLGC_WANTARROWS | DLGC_WANTCHARS;

// Arrow keys move on their release, and so do the characters with the same
// codes ("%", "&", "'" and "(").
bool moveOfCode(WPARAM code, Move& move)
{
    switch (code) {
    case VK_LEFT: move = Move::Left; return true;
    case VK_UP: move = Move::Up; return true;
    case VK_RIGHT: move = Move::Right; return true;
    case VK_DOWN: move = Move::Down; return true;
    default: return false;
    }
}

// The target is found under the locks, which end with the inner block, because selectTab locks the
// record again and sends to the parent, whose answer may destroy the switcher.
void moveSelection(HWND hwnd, HGLOBAL handle, Move move)
{
    int target = -1;
    {
        Locked<SwitcherRecord> record(handle);
        Locked<TabEntry> tabs(record ? record->tabs : 0);
        if (!record || !tabs)
            return;
        int count = record->tabCount;
        TabEntry* entries = tabs.get();
        target = moveFrom(layoutOf(*record), count, record->currentTab, move,
                          [&](int tab) { return entries[tab].enabled != 0; });
        // With nowhere to go moveFrom answers the current tab. Returning here also keeps selectTab
        // from taking the focus.
        if (target == record->currentTab)
            return;
    }
    selectTab(hwnd, target, true);
}

void clickAt(HWND hwnd, HGLOBAL handle, int x, int y)
{
    int tab = -1;
    {
        Locked<SwitcherRecord> record(handle);
        Locked<TabEntry> tabs(record ? record->tabs : 0);
        if (!record || !tabs)
            return;
        tab = tabAt(layoutOf(*record), record->tabCount, x, y);
        // A gap or a disabled tab ends the click here, so the focus stays where it is. The current
        // tab passes, and selectTab then gives the switcher the focus without a change.
        if (tab < 0 || !tabs[tab].enabled)
            return;
    }
    selectTab(hwnd, tab, true);
}

void setFocusFlag(HWND hwnd, HGLOBAL handle, bool focused)
{
    {
        Locked<SwitcherRecord> record(handle);
        if (!record)
            return;
        record->flags = static_cast<uint16_t>(focused ? (record->flags | kHasFocus) : (record->flags & ~kHasFocus));
    }
    InvalidateRect(hwnd, nullptr, FALSE);
}

void paint(HWND hwnd, HGLOBAL handle, TabsheetState& state)
{
    bool notice = false;
    int current = 0;
    {
        Locked<SwitcherRecord> record(handle);
        if (record && (record->flags & kFirstPaintNotice)) {
            // Cleared before the parent hears of it, in case its answer
            // paints the switcher again.
            record->flags = static_cast<uint16_t>(record->flags & ~kFirstPaintNotice);
            notice = true;
            current = record->currentTab;
        }
    }
    if (notice) {
        // Sent once the lock is gone, since the parent may do anything to the switcher in its
        // answer. Both words hold the same tab, for example 2 and 2, which selectTab's own notice
        // never sends.
        SendMessage(GetParent(hwnd), TSW_TABCHANGED, static_cast<WPARAM>(GetDlgCtrlID(hwnd)),
                    MAKELPARAM(static_cast<WORD>(current), static_cast<WORD>(current)));
        if (!IsWindow(hwnd))
            return;
    }
    // BeginPaint runs even when the record has gone: it validates the update region, and without
    // that WM_PAINT would come again and again.
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    // The parent's answer to the notice may have cost the window its record, so the handle taken
    // before it must still be the window's own.
    if (hdc && recordOf(hwnd) == handle)
        paintSwitcher(handle, state, hdc);
    EndPaint(hwnd, &ps);
}

// A switcher that outlives its border frees its own record; otherwise the
// border frees it.
void destroyed(HWND hwnd, HGLOBAL handle, TabsheetState& state)
{
    int16_t borderId = 0;
    HWND parent = 0;
    if (Locked<SwitcherRecord> record(handle); record) {
        borderId = record->borderId;
        parent = record->parent;
    }
    HWND border = parent ? GetDlgItem(parent, borderId) : 0;
    // A border id equal to the switcher's own id finds the switcher itself, which counts as having
    // no border. A record without a parent, or one that cannot be locked, is released too.
    if (!border || border == hwnd)
        releaseRecord(state, handle);
}

}  // namespace

// Clicks and keys end here. The focus moves first, even if the tab turns out to be current or out
// of range. The enabled flag is not checked, so callers that care must do it before.
void selectTab(HWND hwnd, int tab, bool setFocus)
{
    if (setFocus && GetFocus() != hwnd)
        SetFocus(hwnd);
    HGLOBAL handle = recordOf(hwnd);
    int previous = 0;
    {
        Locked<SwitcherRecord> record(handle);
        if (!record || tab < 0 || tab >= record->tabCount || tab == record->currentTab)
            return;
        previous = record->currentTab;
        record->currentTab = static_cast<int16_t>(tab);
        TabLayout layout = layoutOf(*record);
        // The stored layout turns along with the current tab, so the next click or arrow key works
        // on the new order of rows.
        rotateRowsTo(layout, tab);
        storeLayout(*record, layout);
    }
    // The record already holds the new tab and is unlocked, so a parent that selects another tab
    // in its answer finds consistent data.
    SendMessage(GetParent(hwnd), TSW_TABCHANGED, static_cast<WPARAM>(GetDlgCtrlID(hwnd)),
                MAKELPARAM(static_cast<WORD>(previous), static_cast<WORD>(tab)));
    if (!IsWindow(hwnd))
        return;
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
}

int tabWithMnemonic(HGLOBAL handle, unsigned char character)
{
    Locked<SwitcherRecord> record(handle);
    Locked<TabEntry> tabs(record ? record->tabs : 0);
    if (!record || !tabs || record->tabCount <= 0)
        return -1;
    unsigned char key = mnemonicKey(character);
    int count = record->tabCount;
    // The current tab is tried last: with tab 1 of 3 current the order is 2, 0, 1.
    for (int step = 1; step <= count; ++step) {
        int tab = (record->currentTab + step) % count;
        const TabEntry& e = tabs[tab];
        if (!e.enabled || e.mnemonic < 0 || e.mnemonic >= e.length)
            continue;
        Locked<char> text(e.label);
        if (text && mnemonicKey(static_cast<unsigned char>(text[e.mnemonic])) == key)
            return tab;
    }
    return -1;
}

}  // namespace tabsheet

using namespace tabsheet;

LRESULT TABSWITCHERWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    TabsheetState* state = tabsheetState();
    if (!state)
        return DefWindowProc(hwnd, message, wParam, lParam);
    // Handled before the record lookup, as the record is made here. The answer is 0 whatever came
    // of it, so a failure leaves the window standing.
    if (message == WM_CREATE) {
        createSwitcher(hwnd, *state);
        return 0;
    }
    HGLOBAL handle = recordOf(hwnd);
    if (!handle)
        return DefWindowProc(hwnd, message, wParam, lParam);
    Move move{};
    switch (message) {
    case WM_PAINT: paint(hwnd, handle, *state); return 0;
    case WM_ERASEBKGND: return 1;  // the paint covers the whole client area
    case WM_GETDLGCODE: return kSwitcherDialogCode;
    case WM_SETFOCUS: setFocusFlag(hwnd, handle, true); return 0;
    case WM_KILLFOCUS: setFocusFlag(hwnd, handle, false); return 0;
    case WM_KEYUP:
        if (moveOfCode(wParam, move)) {
            moveSelection(hwnd, handle, move);
            return 0;
        }
        break;
    case WM_CHAR:
        if (moveOfCode(wParam, move))
            moveSelection(hwnd, handle, move);
        else if (int tab = tabWithMnemonic(handle, static_cast<unsigned char>(wParam)); tab >= 0)
            selectTab(hwnd, tab, true);
        return 0;
    case WM_LBUTTONDOWN:
        // The signed casts keep points left of or above the client area negative, so that tabAt
        // refuses them.
        clickAt(hwnd, handle, static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam)));
        return 0;
    case WM_DESTROY: destroyed(hwnd, handle, *state); return 0;
    default: break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
