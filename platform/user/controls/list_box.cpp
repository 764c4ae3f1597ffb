// The LISTBOX class: sorted and unsorted lists of strings (or of values in
// owner-drawn lists), single and multiple selection, tab stops, finding by
// prefix, item data, a horizontal extent, and LB_DIR. The mouse and the
// keys select as a person does and notify the parent (LBS_NOTIFY);
// selecting by program never notifies.
//
// Its painting is paint/list_box_paint.cpp.
//
// Not written yet: owner-drawn lists' WM_DRAWITEM, owner-drawn lists sorted through
// WM_COMPAREITEM (they keep their insertion order), multi-column lists,
// extended selection with Shift and Ctrl (LBS_EXTENDEDSEL lists behave as
// LBS_MULTIPLESEL), mouse drag selection.
#include "platform/user/controls/list_box.h"

#include "platform/kernel/dos.h"
#include "platform/kernel/files.h"
#include "platform/kernel/machine.h"
#include "platform/user/controls/control_classes.h"
#include "platform/user/controls/control_support.h"
#include "platform/user/controls/paint/control_look.h"
#include "platform/user/controls/paint/control_paint.h"
#include "platform/user/dialogs/dialog_units.h"
#include "platform/user/message_api.h"
#include "platform/user/user_system.h"
#include "platform/user/window_api.h"

#include <algorithm>
#include <cstring>

namespace platform::user {

namespace {

// In dialog units, four to an average character width: 32 units are 8 characters, or 56 pixels at
// a width of 7.
constexpr int kDefaultTabStopUnits = 32;

// The model holds the items, the selection, the caret and the top index. The fields here cover how
// they are shown and the focus.
struct ListBoxState : ControlState {
    ListModel model;
    bool ownerDrawnValues = false;  // owner-drawn without LBS_HASSTRINGS: items are values
    std::vector<int> tabStops;      // pixels; empty: the default
    int horizontalExtent = 0;
    int columnWidth = 0;
    int itemHeight = 0;  // 0: the font's line height
    bool focused = false;
};

// Paging, hit testing and LB_GETITEMRECT all take the height from here, which keeps them in
// agreement.
int heightOfItems(const ListBoxState& st) { return st.itemHeight > 0 ? st.itemHeight : lineHeightOf(st.font); }

// Counts whole rows: 100 pixels with 16-pixel rows give 6. The minimum of 1 makes the page keys
// move even in a very low list.
int visibleItems(HWND hwnd, const ListBoxState& st)
{
    RECT r{};
    GetClientRect(hwnd, &r);
    return std::max(1, (r.bottom - r.top) / heightOfItems(st));
}

bool notifies(HWND hwnd) { return (styleOf(hwnd) & LBS_NOTIFY) != 0; }

// For the notifications that depend on LBS_NOTIFY. LBN_ERRSPACE goes straight to notifyParent and
// reaches the parent without that style.
void notify(HWND hwnd, WORD code)
{
    if (notifies(hwnd))
        notifyParent(hwnd, code);
}

void keepVisible(HWND hwnd, ListBoxState& st, int index)
{
    if (!st.model.valid(index))
        return;
    int visible = visibleItems(hwnd, st);
    // Scrolls by the least needed. With top 0 and 5 rows visible, index 7 gives 7 - 5 + 1 = 3, so
    // rows 3 to 7 show.
    if (index < st.model.topIndex())
        st.model.setTopIndex(index);
    else if (index >= st.model.topIndex() + visible)
        st.model.setTopIndex(index - visible + 1);
}

// Shared end of adding and inserting. An empty index means that the model refused the item.
// Otherwise the caller gets the place where it landed, which in a sorted list can be anywhere.
LRESULT added(HWND hwnd, std::optional<int> index, LRESULT errorWhenRefused)
{
    if (!index) {
        if (errorWhenRefused == LB_ERRSPACE)
            notifyParent(hwnd, LBN_ERRSPACE);
        return errorWhenRefused;
    }
    repaint(hwnd);
    return *index;
}

// In a list of values lParam is the value itself and must not be read as a pointer. The callers
// hand it to the model separately as data.
std::string itemText(const ListBoxState& st, LPARAM lParam)
{
    if (st.ownerDrawnValues || !lParam)
        return {};
    return reinterpret_cast<const char*>(lParam);
}

// A person moved to `index` (a click, an arrow, a letter).
void chooseByUser(HWND hwnd, ListBoxState& st, int index)
{
    if (!st.model.valid(index))
        return;
    // In a multiple-selection list moving and selecting are separate: only the caret moves here,
    // and toggleByUser changes the selection.
    if (st.model.selectionKind() == SelectionKind::Single) {
        st.model.select(index);
    } else {
        st.model.setCaret(index);
    }
    keepVisible(hwnd, st, index);
    repaint(hwnd);
    // Sent last, when the model and the scroll position are already settled, so a parent that asks
    // for the selection gets the new one. Choosing the selected item again notifies too.
    if (st.model.selectionKind() == SelectionKind::Single)
        notify(hwnd, LBN_SELCHANGE);
}

// A click or the space bar in a multiple-selection list: the caret goes to the item and its
// selection flips, while the other items are not touched here.
void toggleByUser(HWND hwnd, ListBoxState& st, int index)
{
    if (!st.model.valid(index))
        return;
    st.model.setCaret(index);
    st.model.setSelected(index, !st.model.isSelected(index));
    keepVisible(hwnd, st, index);
    repaint(hwnd);
    notify(hwnd, LBN_SELCHANGE);
}

int indexAtPoint(HWND hwnd, const ListBoxState& st, LPARAM lParam)
{
    auto y = static_cast<int16_t>(HIWORD(lParam));
    // Tested before dividing, because integer division rounds toward zero: -3 / 16 is 0 and would
    // hit the top row.
    if (y < 0)
        return -1;
    // With top index 10 and 16-pixel rows, y = 40 gives 10 + 2 = 12. Below the last item the index
    // is not valid and the result is -1.
    int index = st.model.topIndex() + y / heightOfItems(st);
    return st.model.valid(index) ? index : -1;
}

void onKeyDown(HWND hwnd, ListBoxState& st, WPARAM vk)
{
    int current = st.model.current();
    // The parent is asked before the list acts. An answer of -2 means that it did everything
    // itself, 0 or more names the item to choose, and -1 asks for the usual handling, as does
    // having no parent.
    if (styleOf(hwnd) & LBS_WANTKEYBOARDINPUT) {
        Window* w = recordOf(hwnd);
        LRESULT answer = w && w->parent
                             ? SendMessage(w->parent, WM_VKEYTOITEM, vk, MAKELPARAM(hwnd, static_cast<WORD>(current)))
                             : -1;
        if (answer == -2)
            return;
        if (answer >= 0) {
            chooseByUser(hwnd, st, static_cast<int>(answer));
            return;
        }
    }
    int n = st.model.count();
    if (n == 0)
        return;
    int page = visibleItems(hwnd, st);
    int to = current;
    switch (vk) {
    // With no current item, current is -1, and both Up and Down start at item 0.
    case VK_UP: to = current <= 0 ? 0 : current - 1; break;
    case VK_DOWN: to = current < 0 ? 0 : std::min(n - 1, current + 1); break;
    case VK_PRIOR: to = std::max(0, current - page); break;
    // No current item counts as item 0 here: with a page of 5 the first Page Down goes to 5, or to
    // the last item of a shorter list.
    case VK_NEXT: to = std::min(n - 1, std::max(0, current) + page); break;
    case VK_HOME: to = 0; break;
    case VK_END: to = n - 1; break;
    case VK_SPACE:
        if (st.model.selectionKind() == SelectionKind::Multiple)
            toggleByUser(hwnd, st, std::max(0, current));
        return;
    default: return;
    }
    // In a single-selection list a key that can't move any further, such as Up on the first item,
    // still chooses the item and notifies. In a multiple-selection list it does nothing.
    if (to != current || st.model.selectionKind() == SelectionKind::Single)
        chooseByUser(hwnd, st, to);
}

void onChar(HWND hwnd, ListBoxState& st, char c)
{
    if (styleOf(hwnd) & LBS_WANTKEYBOARDINPUT) {
        Window* w = recordOf(hwnd);
        // The same three kinds of answer as for WM_VKEYTOITEM in onKeyDown, this time for a
        // character.
        LRESULT answer = w && w->parent ? SendMessage(w->parent, WM_CHARTOITEM, static_cast<unsigned char>(c),
                                                      MAKELPARAM(hwnd, static_cast<WORD>(st.model.current())))
                                        : -1;
        if (answer == -2)
            return;
        if (answer >= 0) {
            chooseByUser(hwnd, st, static_cast<int>(answer));
            return;
        }
    }
    // Control characters name no item, and a list of values has no text to search. The cast keeps
    // letters above 0x7F from counting as negative.
    if (static_cast<unsigned char>(c) < 0x20 || st.ownerDrawnValues)
        return;
    int found = st.model.findPrefix(st.model.current(), std::string(1, c));
    if (found >= 0)
        chooseByUser(hwnd, st, found);
}

LRESULT getSelItems(const ListBoxState& st, WPARAM max, LPARAM lParam)
{
    if (st.model.selectionKind() != SelectionKind::Multiple)
        return LB_ERR;
    auto* out = reinterpret_cast<int16_t*>(lParam);
    if (!out)
        return LB_ERR;
    // At most max indexes are written, as 16-bit numbers, and the count written is returned: 5
    // selected items with room for 3 give 3.
    auto selected = st.model.selectedIndexes();
    size_t n = std::min<size_t>(selected.size(), max);
    for (size_t i = 0; i < n; ++i)
        out[i] = static_cast<int16_t>(selected[i]);
    return static_cast<LRESULT>(n);
}

LRESULT setTabStops(HWND hwnd, ListBoxState& st, WPARAM count, LPARAM lParam)
{
    if (!(styleOf(hwnd) & LBS_USETABSTOPS))
        return FALSE;
    std::vector<int16_t> units;
    // A count of 0 leaves units empty, which makes tabStopsInPixels use the default spacing.
    if (count > 0) {
        auto* in = reinterpret_cast<const int16_t*>(lParam);
        if (!in)
            return FALSE;
        units.assign(in, in + count);
    }
    RECT r{};
    GetClientRect(hwnd, &r);
    // Repeated stops must also cover the part that is reached by scrolling sideways, so the wider
    // of the window and the horizontal extent counts.
    int extent = std::max<int>(r.right - r.left, st.horizontalExtent);
    st.tabStops = tabStopsInPixels(units, fontMetricsFor(st.font).averageWidth, extent);
    repaint(hwnd);
    return TRUE;
}

LRESULT listMessage(HWND hwnd, ListBoxState& st, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Read as a signed 16-bit number so that 0xFFFF becomes -1, which several messages give a
    // meaning of its own. Messages with other arguments read wParam or lParam themselves.
    auto index = static_cast<int16_t>(wParam);
    ListModel& m = st.model;
    switch (message) {
    case LB_ADDSTRING: return added(hwnd, m.add(itemText(st, lParam), lParam), LB_ERRSPACE);
    case LB_INSERTSTRING:
        // -1 passes as a position, and so does the count itself, which is the place after the last
        // item. Anything beyond is refused before the model sees it.
        if (index < -1 || index > m.count())
            return LB_ERR;
        return added(hwnd, m.insert(index, itemText(st, lParam), lParam), LB_ERRSPACE);
    case LB_DELETESTRING: {
        auto left = m.remove(index);
        if (!left)
            return LB_ERR;
        repaint(hwnd);
        return *left;
    }
    case LB_RESETCONTENT:
        m.clear();
        repaint(hwnd);
        return 0;
    case LB_SETSEL: {
        // The item is in lParam here, and wParam says whether to select it or not.
        auto which = static_cast<int16_t>(LOWORD(lParam));
        if (!m.setSelected(which, wParam != 0))
            return LB_ERR;
        repaint(hwnd);
        return 0;
    }
    case LB_SETCURSEL: {
        if (m.selectionKind() != SelectionKind::Single)
            return LB_ERR;
        bool ok = m.select(index);
        if (ok)
            keepVisible(hwnd, st, index);
        repaint(hwnd);
        return ok ? index : LB_ERR;
    }
    case LB_GETSEL: return m.valid(index) ? (m.isSelected(index) ? 1 : 0) : LB_ERR;
    case LB_GETCURSEL: return m.current() >= 0 ? m.current() : LB_ERR;
    case LB_GETTEXT: {
        auto* e = m.entry(index);
        auto* out = reinterpret_cast<char*>(lParam);
        if (!e || !out)
            return LB_ERR;
        // A value is handed out as its four bytes, and the result is 4. The copy by memcpy works
        // at any address the caller passes.
        if (st.ownerDrawnValues) {
            auto value = static_cast<DWORD>(e->data);
            std::memcpy(out, &value, sizeof value);
            return sizeof value;
        }
        // The terminator is copied but not counted in the result. No size is passed in, so the
        // caller's buffer must hold the length from LB_GETTEXTLEN plus one.
        std::memcpy(out, e->text.c_str(), e->text.size() + 1);
        return static_cast<LRESULT>(e->text.size());
    }
    case LB_GETTEXTLEN: {
        auto* e = m.entry(index);
        if (!e)
            return LB_ERR;
        return st.ownerDrawnValues ? static_cast<LRESULT>(sizeof(DWORD)) : static_cast<LRESULT>(e->text.size());
    }
    case LB_GETCOUNT: return m.count();
    case LB_SELECTSTRING: {
        if (m.selectionKind() != SelectionKind::Single || !lParam)
            return LB_ERR;
        int found = m.findPrefix(index, reinterpret_cast<const char*>(lParam));
        if (found < 0)
            return LB_ERR;
        m.select(found);
        keepVisible(hwnd, st, found);
        repaint(hwnd);
        return found;
    }
    case LB_DIR: {
        LRESULT r = listDirectory(m, wParam, lParam ? reinterpret_cast<const char*>(lParam) : "*.*");
        if (r == LB_ERRSPACE)
            notifyParent(hwnd, LBN_ERRSPACE);
        // Repainted on failure too, because names added before the space ran out stay in the list.
        repaint(hwnd);
        return r;
    }
    case LB_GETTOPINDEX: return m.topIndex();
    // The comma expression repaints only after the model has accepted the index, and then yields
    // 0.
    case LB_SETTOPINDEX: return m.setTopIndex(index) ? (repaint(hwnd), 0) : LB_ERR;
    case LB_FINDSTRING: {
        if (!lParam || st.ownerDrawnValues)
            return LB_ERR;
        int found = m.findPrefix(index, reinterpret_cast<const char*>(lParam));
        return found >= 0 ? found : LB_ERR;
    }
    case LB_FINDSTRINGEXACT: {
        if (!lParam || st.ownerDrawnValues)
            return LB_ERR;
        int found = m.findExact(index, reinterpret_cast<const char*>(lParam));
        return found >= 0 ? found : LB_ERR;
    }
    case LB_GETSELCOUNT: return m.selectionKind() == SelectionKind::Multiple ? m.selectedCount() : LB_ERR;
    case LB_GETSELITEMS: return getSelItems(st, wParam, lParam);
    case LB_SETTABSTOPS: return setTabStops(hwnd, st, wParam, lParam);
    case LB_GETHORIZONTALEXTENT: return st.horizontalExtent;
    case LB_SETHORIZONTALEXTENT:
        st.horizontalExtent = wParam;
        repaint(hwnd);
        return 0;
    case LB_SETCOLUMNWIDTH: st.columnWidth = wParam; return 0;
    case LB_GETITEMRECT: {
        auto* r = reinterpret_cast<RECT*>(lParam);
        if (!m.valid(index) || !r)
            return LB_ERR;
        RECT c{};
        GetClientRect(hwnd, &c);
        // Relative to the top row, so an item scrolled out above gets negative coordinates: index
        // 2 with top index 5 and 16-pixel rows starts at -48. Such an item is still valid.
        int top = (index - m.topIndex()) * heightOfItems(st);
        *r = RECT{0, static_cast<int16_t>(top), c.right, static_cast<int16_t>(top + heightOfItems(st))};
        return 0;
    }
    // The validity test has to come first, as the entry is dereferenced without a check of its
    // own.
    case LB_GETITEMDATA: return m.valid(index) ? m.entry(index)->data : LB_ERR;
    case LB_SETITEMDATA: return m.setData(index, lParam) ? 0 : LB_ERR;
    case LB_SELITEMRANGE:
        // The low word of lParam is the first item and the high word the last. wParam says whether
        // to select or deselect them.
        return m.selectRange(static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam)), wParam != 0)
                   ? (repaint(hwnd), 0)
                   : LB_ERR;
    case LB_SETCARETINDEX:
        if (!m.setCaret(index))
            return LB_ERR;
        keepVisible(hwnd, st, index);
        return 0;
    case LB_GETCARETINDEX: return m.caret();
    case LB_SETITEMHEIGHT:
        if (LOWORD(lParam) == 0 || LOWORD(lParam) > 255)
            return LB_ERR;
        // One height serves the whole list, whichever item wParam names. Zero is refused, since in
        // this field it means the font's line height.
        st.itemHeight = LOWORD(lParam);
        repaint(hwnd);
        return 0;
    case LB_GETITEMHEIGHT: return heightOfItems(st);
    default: return 0;
    }
}

}  // namespace

std::vector<int> tabStopsInPixels(const std::vector<int16_t>& units, int averageWidth, int extentPixels)
{
    // The product is formed before the division, so small values keep their precision: 6 units at
    // a width of 7 give 42 / 4 = 10 pixels.
    auto toPixels = [averageWidth](int du) { return du * averageWidth / 4; };
    std::vector<int> stops;
    // One value is a distance that repeats, while several values are positions taken as they
    // stand.
    if (units.size() <= 1) {
        int every = toPixels(units.empty() ? kDefaultTabStopUnits : units.front());
        // A distance of zero or less would keep the loop below from ever ending, so it gives no
        // stops.
        if (every <= 0)
            return stops;
        // With a distance of 56 and an extent of 150 the stops are 56 and 112. The max yields one
        // stop even when the extent is smaller than the distance.
        for (int x = every; x <= std::max(extentPixels, every); x += every)
            stops.push_back(x);
        return stops;
    }
    for (int16_t du : units)
        stops.push_back(toPixels(du));
    return stops;
}

// Returns a copy, so the caller can't change the list's own stops. A window without list box state
// gives an empty vector.
std::vector<int> listBoxTabStops(HWND listBox)
{
    auto* st = stateOf<ListBoxState>(listBox);
    return st ? st->tabStops : std::vector<int>{};
}

LRESULT listDirectory(ListModel& model, UINT attributes, const std::string& pattern)
{
    // Holds the place of the latest name added, as it was at that moment. It stays LB_ERR when
    // nothing was added.
    LRESULT last = LB_ERR;
    auto add = [&](const std::string& name) {
        auto at = model.add(name);
        if (!at)
            return false;
        last = *at;
        return true;
    };
    // DDL_EXCLUSIVE lists only the kinds asked for; plain files are asked
    // for by any file attribute, or by not being exclusive.
    bool exclusive = (attributes & DDL_EXCLUSIVE) != 0;
    bool wantFiles = !exclusive || (attributes & (DDL_READONLY | DDL_HIDDEN | DDL_SYSTEM | DDL_ARCHIVE));
    _find_t found{};
    // Asking DOS for subdirectories adds them to the plain files and does not leave the files out,
    // so the loop has to sort the two apart.
    unsigned searchAttributes = (attributes & DDL_DIRECTORY) ? _A_SUBDIR : 0;
    unsigned rc = _dos_findfirst(pattern.c_str(), searchAttributes, &found);
    // A wrong path ends here without listing the drives. Any other failure, such as no match,
    // skips the loop and still goes on to them.
    if (rc == platform::kDosPathNotFound)
        return LB_ERR;
    for (; rc == 0; rc = _dos_findnext(&found)) {
        std::string name = found.name;
        bool isDirectory = (found.attrib & _A_SUBDIR) != 0;
        if (isDirectory) {
            // The entry for the directory itself is left out, but ".." stays and appears as
            // "[..]", the way up.
            if (name == ".")
                continue;
            if (!add("[" + name + "]"))
                return LB_ERRSPACE;
        } else if (wantFiles && !add(name)) {
            return LB_ERRSPACE;
        }
    }
    if (attributes & DDL_DRIVES) {
        Machine& machine = Machine::current();
        // A drive appears in lower case, as "[-c-]", while the lookup takes the capital letter.
        for (char d = 'a'; d <= 'z'; ++d)
            if (machine.dos().driveFolder(static_cast<char>(d - 'a' + 'A')))
                if (!add(std::string("[-") + d + "-]"))
                    return LB_ERRSPACE;
    }
    return last;
}

LRESULT listBoxWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        auto style = cs ? static_cast<DWORD>(cs->style) : 0;
        auto& st = controlStates().make<ListBoxState>(hwnd);
        // The kind of selection and the sorting are fixed here from the styles at creation.
        st.model =
            ListModel((style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) ? SelectionKind::Multiple : SelectionKind::Single,
                      (style & LBS_SORT) ? Sorting::Sorted : Sorting::Unsorted);
        st.ownerDrawnValues = (style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) && !(style & LBS_HASSTRINGS);
        // Values have no text to sort by, so LBS_SORT is overruled with a new model. It is still
        // empty at this point, so no items are lost.
        if (st.ownerDrawnValues)
            st.model = ListModel(st.model.selectionKind(), Sorting::Unsorted);
    }
    auto* st = stateOf<ListBoxState>(hwnd);
    if (!st)
        return DefWindowProc(hwnd, message, wParam, lParam);
    LRESULT result = 0;
    if (handleFontMessage(*st, hwnd, message, wParam, lParam, result))
        return result;
    // Relies on the LB_ messages being numbered without other messages between these two. One
    // outside the range would never reach listMessage.
    if (message >= LB_ADDSTRING && message <= LB_FINDSTRINGEXACT)
        return listMessage(hwnd, *st, message, wParam, lParam);
    switch (message) {
    case WM_PAINT: paintInPaintCycle(hwnd, paintListBox); return 0;
    case WM_NCDESTROY: controlStates().drop(hwnd); return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN: {
        // The focus comes first, so LBN_SETFOCUS goes out before LBN_SELCHANGE. A click below the
        // last item takes the focus and does nothing more.
        SetFocus(hwnd);
        int index = indexAtPoint(hwnd, *st, lParam);
        if (index < 0)
            return 0;
        if (st->model.selectionKind() == SelectionKind::Multiple)
            toggleByUser(hwnd, *st, index);
        else
            chooseByUser(hwnd, *st, index);
        return 0;
    }
    case WM_LBUTTONDBLCLK:
        // Nothing is selected here, because the first press of a double click arrives as
        // WM_LBUTTONDOWN and has already done so.
        if (indexAtPoint(hwnd, *st, lParam) >= 0)
            notify(hwnd, LBN_DBLCLK);
        return 0;
    case WM_KEYDOWN: onKeyDown(hwnd, *st, wParam); return 0;
    case WM_CHAR: onChar(hwnd, *st, static_cast<char>(wParam)); return 0;
    case WM_SETFOCUS:
        st->focused = true;
        repaint(hwnd);
        notify(hwnd, LBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        st->focused = false;
        repaint(hwnd);
        notify(hwnd, LBN_KILLFOCUS);
        return 0;
    case WM_VSCROLL: {
        int top = st->model.topIndex();
        int page = visibleItems(hwnd, *st);
        switch (wParam) {
        case SB_LINEUP: top -= 1; break;
        case SB_LINEDOWN: top += 1; break;
        case SB_PAGEUP: top -= page; break;
        case SB_PAGEDOWN: top += page; break;
        case SB_THUMBPOSITION:
        // The thumb's position comes in the low word of lParam and is used directly as the index
        // of the top item.
        case SB_THUMBTRACK: top = static_cast<int16_t>(LOWORD(lParam)); break;
        case SB_TOP: top = 0; break;
        case SB_BOTTOM: top = st->model.count() - 1; break;
        default: return 0;
        }
        // The steps above may run past either end, and the clamp brings them back. For an empty
        // list count - 1 is -1, and the inner max keeps the upper bound from falling below the
        // lower one, which std::clamp does not allow.
        st->model.setTopIndex(std::clamp(top, 0, std::max(0, st->model.count() - 1)));
        repaint(hwnd);
        return 0;
    }
    case WM_SETREDRAW: return 0;
    case WM_ENABLE: repaint(hwnd); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace platform::user
