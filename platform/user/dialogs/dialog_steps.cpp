/*
 * Works dialogs as a person would, with mouse clicks and key strokes, and reads their state back
 * with window messages. An input step finds its control by id, names itself with beginStep, has
 * requireClickable check the control, and then acts through user_. The steps count on user_.fail
 * not returning: control ends with it, and later code uses results that a failed check would have
 * ruled out. Message boxes and file dialogs are first awaited by class and control id, then
 * handled with the same steps. The queries near the end send no mouse or key input.
 */
#include "platform/user/dialogs/dialog_steps.h"

#include "platform/kernel/ansi/charset.h"
#include "platform/kernel/machine.h"
#include "platform/user/controls/combo_box.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/message_api.h"
#include "platform/user/user_system.h"
#include "platform/user/window_api.h"

#include <cstring>

namespace platform::user {

namespace {

constexpr int kFileNameField = 1152;
// Serves twice in pressBoxButton: to recognise the box among other dialogs and to read its text.
constexpr uint16_t kMessageTextId = 0xFFFF;

// Builds the name used in step titles and failures, such as: control 5 of "Open". Titles longer
// than 127 characters are cut.
std::string describe(HWND window, int id)
{
    char text[128] = {};
    GetWindowText(window, text, sizeof text);
    return "control " + std::to_string(id) + " of \"" + text + "\"";
}

// Upper case makes the comparison in kindOf independent of how the class name was written.
std::string classOf(HWND hwnd)
{
    char name[64] = {};
    GetClassName(hwnd, name, sizeof name);
    return ansi::toUpperCopy(name);
}

std::vector<KeyStroke> press(BYTE vk) { return {KeyStroke{vk, false, 0}, KeyStroke{vk, true, 0}}; }

void append(std::vector<KeyStroke>& to, const std::vector<KeyStroke>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

// Holds the modifier down around the inner strokes. Calls nest: Ctrl around Shift around End gives
// Ctrl down, Shift down, End down, End up, Shift up, Ctrl up.
void withKey(std::vector<KeyStroke>& out, BYTE modifier, const std::vector<KeyStroke>& inner)
{
    out.push_back({modifier, false, 0});
    append(out, inner);
    out.push_back({modifier, true, 0});
}

}  // namespace

// Accepts a button name in either case or a decimal id: "yes" gives IDYES, "12" gives 12, and
// "Help" gives 0, which pressBoxButton reports as a missing button.
int messageBoxButtonId(const std::string& name)
{
    static const std::pair<const char*, int> names[] = {{"OK", IDOK},       {"CANCEL", IDCANCEL}, {"ABORT", IDABORT},
                                                        {"RETRY", IDRETRY}, {"IGNORE", IDIGNORE}, {"YES", IDYES},
                                                        {"NO", IDNO}};
    std::string key = ansi::toUpperCopy(name);
    for (auto& [n, id] : names)
        if (key == n)
            return id;
    // At most five digits reach stoi, so the value can't exceed 99999 or overflow.
    if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos && name.size() < 6)
        return std::stoi(name);
    return 0;
}

// Looks through all windows, not just direct children, so a control inside a nested child window
// is found too. The first match in the window list wins.
HWND DialogSteps::control(HWND window, int id)
{
    UserSystem& s = UserSystem::current();
    if (!s.windows().find(window))
        user_.fail("there is no window " + std::to_string(window));
    for (HWND h : s.windows().all()) {
        const Window* w = s.windows().find(h);
        // Ids are compared as 16-bit words, so -1 matches a control with id 0xFFFF. Windows
        // without a parent can't be controls and are skipped.
        if (!w || !w->parent || w->id != static_cast<WORD>(id))
            continue;
        // Climbs the parents of the candidate until one of them is the wanted window; reaching the
        // top without it rejects the candidate.
        for (const Window* up = w; up && up->parent; up = s.windows().find(up->parent))
            if (up->parent == window)
                return h;
    }
    user_.fail(describe(window, id) + ": there is no such control");
}

DialogSteps::Kind DialogSteps::kindOf(HWND hwnd)
{
    std::string c = classOf(hwnd);
    if (c == "LISTBOX")
        return Kind::List;
    if (c == "COMBOBOX")
        return Kind::Combo;
    return Kind::Other;
}

void DialogSteps::click(HWND window, int id)
{
    HWND c = control(window, id);
    user_.beginStep("click " + describe(window, id));
    user_.requireClickable(c);
    user_.clickControl(window, id);
}

// Replaces the whole text of the control: the click gives it the focus, the strokes select what is
// there, and the typed characters overwrite the selection.
void DialogSteps::typeInto(HWND window, int id, const std::string& text)
{
    HWND c = control(window, id);
    user_.beginStep("type \"" + text + "\" into " + describe(window, id));
    user_.requireClickable(c);
    user_.clickControl(window, id);
    user_.beginStep("type \"" + text + "\" into " + describe(window, id));
    std::vector<KeyStroke> strokes;
    // Ctrl+Home puts the caret at the start; Ctrl+Shift+End then extends the selection to the end,
    // over all lines.
    withKey(strokes, VK_CONTROL, press(VK_HOME));
    std::vector<KeyStroke> toEnd;
    withKey(toEnd, VK_SHIFT, press(VK_END));
    withKey(strokes, VK_CONTROL, toEnd);
    // With nothing to type, no character would replace the selection, so Delete removes it.
    if (text.empty())
        append(strokes, press(VK_DELETE));
    for (size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        // Dropped so that "\r\n" makes one line break: "a\r\nb" is typed as a, Ctrl+Enter, b.
        if (ch == '\r')
            continue;
        // A plain Enter may press the dialog's default button; with Ctrl a multi-line edit takes
        // it as a line break.
        if (ch == '\n')
            withKey(strokes, VK_CONTROL, press(VK_RETURN));
        else
            append(strokes, strokesForText(std::string(1, ch)));
    }
    user_.keys(strokes);
}

void DialogSteps::check(HWND window, int id, bool checked)
{
    HWND c = control(window, id);
    user_.beginStep(std::string(checked ? "check " : "uncheck ") + describe(window, id));
    user_.requireClickable(c);
    // Any nonzero state counts as checked, including the grey state of a three-state box. A
    // control already in the wanted state is not clicked.
    bool now = SendMessage(c, BM_GETCHECK, 0, 0) != 0;
    if (now != checked)
        user_.clickControl(window, id);
}

// Expects an index that exists; chooseEntry and chooseIndex make sure of that before calling.
void DialogSteps::clickEntry(HWND c, int index)
{
    UserSystem& s = UserSystem::current();
    if (kindOf(c) == Kind::List) {
        // A person scrolls the entry into view first.
        int visible = 1;
        RECT item{};
        RECT client = s.clientRectScreen(*s.windows().find(c));
        int height = static_cast<int>(SendMessage(c, LB_GETITEMHEIGHT, 0, 0));
        // Counts the fully visible rows: a client height of 100 with 16-pixel items gives 6, so
        // with top index 3 the entries 3 to 8 need no scrolling. A height of 0 leaves the count at
        // 1 and avoids the division.
        if (height > 0)
            visible = std::max(1, (client.bottom - client.top) / height);
        int top = static_cast<int>(SendMessage(c, LB_GETTOPINDEX, 0, 0));
        if (index < top || index >= top + visible)
            SendMessage(c, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
        // Asked after the scrolling, because the rectangle depends on the top index.
        if (SendMessage(c, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)) == LB_ERR)
            user_.fail("entry " + std::to_string(index) + " has no place in the list");
        // The item rectangle is relative to the client area, so its centre is added to the
        // client's screen position.
        POINT p{static_cast<int16_t>(client.left + (item.left + item.right) / 2),
                static_cast<int16_t>(client.top + (item.top + item.bottom) / 2)};
        user_.mouseAt(p, WM_LBUTTONDOWN, WM_LBUTTONUP, 1);
        return;
    }
    // A combo box: open its list, then click the entry in it (or walk to
    // it with the arrow keys when the list does not show it).
    if (!droppedListOf(c)) {
        RECT r{};
        GetWindowRect(c, &r);
        POINT p{static_cast<int16_t>((r.left + r.right) / 2), static_cast<int16_t>((r.top + r.bottom) / 2)};
        if ((GetWindowLong(c, GWL_STYLE) & 0x3) == CBS_DROPDOWN)
            p.x = static_cast<int16_t>(r.right - 4);  // a drop-down combo opens from its arrow
        user_.mouseAt(p, WM_LBUTTONDOWN, WM_LBUTTONUP, 1);
    }
    // Read again after the click, since the list has a place on the screen only once it is open.
    auto list = droppedListOf(c);
    if (!list)
        user_.fail("the list of the combo box did not open");
    // Entry 7 in a list whose top entry is 5 is row 2; with 16-pixel items the click lands 2 * 16
    // + 8 = 40 pixels below the top of the list.
    int row = index - list->topIndex;
    if (row >= 0 && row < list->rows) {
        POINT p{static_cast<int16_t>((list->screen.left + list->screen.right) / 2),
                static_cast<int16_t>(list->screen.top + row * list->itemHeight + list->itemHeight / 2)};
        user_.mouseAt(p, WM_LBUTTONDOWN, WM_LBUTTONUP, 1);
        return;
    }
    int current = static_cast<int>(SendMessage(c, CB_GETCURSEL, 0, 0));
    std::vector<KeyStroke> strokes;
    BYTE key = index > current ? VK_DOWN : VK_UP;
    // One arrow stroke per entry between the two. Without a selection current is -1, so entry 2
    // takes three Downs.
    for (int i = current; i != index; i += index > current ? 1 : -1)
        append(strokes, press(key));
    // Enter accepts the entry reached and closes the list.
    append(strokes, press(VK_RETURN));
    user_.keys(strokes);
}

// Picks the first entry that begins with the prefix and returns its index; having no such entry is
// a failure.
int DialogSteps::chooseEntry(HWND window, int id, const std::string& prefix)
{
    HWND c = control(window, id);
    user_.beginStep("choose \"" + prefix + "\" in " + describe(window, id));
    user_.requireClickable(c);
    Kind kind = kindOf(c);
    if (kind == Kind::Other)
        user_.fail(describe(window, id) + " is neither a list box nor a combo box");
    // -1 starts the search at the first entry.
    LRESULT index = SendMessage(c, kind == Kind::List ? LB_FINDSTRING : CB_FINDSTRING, static_cast<WPARAM>(-1),
                                reinterpret_cast<LPARAM>(prefix.c_str()));
    if (index < 0)
        user_.fail("no entry of " + describe(window, id) + " begins with \"" + prefix + "\"");
    // A single-selection list answers LB_GETSELCOUNT with LB_ERR, which tells the two sorts of
    // list box apart.
    bool multiple = kind == Kind::List && SendMessage(c, LB_GETSELCOUNT, 0, 0) != LB_ERR;
    // In a multiple-selection list a click on a selected entry can deselect it, so an entry
    // already chosen is left alone.
    if (multiple && SendMessage(c, LB_GETSEL, static_cast<WPARAM>(index), 0) > 0)
        return static_cast<int>(index);
    clickEntry(c, static_cast<int>(index));
    return static_cast<int>(index);
}

void DialogSteps::chooseIndex(HWND window, int id, int index)
{
    HWND c = control(window, id);
    user_.beginStep("choose entry " + std::to_string(index) + " of " + describe(window, id));
    user_.requireClickable(c);
    Kind kind = kindOf(c);
    if (kind == Kind::Other)
        user_.fail(describe(window, id) + " is neither a list box nor a combo box");
    LRESULT count = SendMessage(c, kind == Kind::List ? LB_GETCOUNT : CB_GETCOUNT, 0, 0);
    if (index < 0 || index >= count)
        user_.fail(describe(window, id) + " has no entry " + std::to_string(index) + " (it has " +
                   std::to_string(count) + ")");
    clickEntry(c, index);
}

void DialogSteps::focus(HWND window, int id)
{
    HWND c = control(window, id);
    user_.beginStep("focus " + describe(window, id));
    user_.requireClickable(c);
    HWND parent = GetParent(c);
    // TRUE marks wParam as a control handle. The dialog's default handling then goes through
    // focusControl, which records savedFocus as well; a parent that is no dialog has no such
    // message, so the control is clicked.
    if (isDialog(parent))
        SendMessage(parent, WM_NEXTDLGCTL, c, TRUE);
    else
        user_.clickControl(window, id);
}

// Waits for a message box, reads its caption and text while it is still open, presses the button
// and waits for the box to go. The timeout applies separately to the appearing and the closing, so
// the two waits together may take twice as long.
MessageBoxSeen DialogSteps::pressBoxButton(int id, const std::string& name, uint32_t timeoutMs)
{
    WindowQuery query;
    query.className = "#32770";
    query.control = kMessageTextId;
    HWND box = user_.waitWindow(query, timeoutMs);
    MessageBoxSeen seen;
    seen.box = box;
    char buffer[1024] = {};
    GetWindowText(box, buffer, sizeof buffer);
    seen.caption = buffer;
    if (HWND t = GetDlgItem(box, kMessageTextId)) {
        GetWindowText(t, buffer, sizeof buffer);
        seen.text = buffer;
    }
    user_.beginStep("press " + name + " in the message box \"" + seen.caption + "\"");
    if (!id || !GetDlgItem(box, id)) {
        // Collects the labels of the buttons that do exist, such as "Yes, No", to make the failure
        // message useful.
        std::string has;
        for (int b : {IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO})
            if (HWND h = GetDlgItem(box, b)) {
                char label[32] = {};
                GetWindowText(h, label, sizeof label);
                has += (has.empty() ? "" : ", ") + std::string(label);
            }
        user_.fail("the message box has no " + name + " button (it has " + has + ")");
    }
    user_.clickControl(box, id);
    user_.beginStep("wait for the message box \"" + seen.caption + "\" to close");
    // A hidden box counts as closed, because EndDialog hides a modal dialog while its window still
    // exists.
    if (!user_.waitUntil([box] { return !IsWindow(box) || !IsWindowVisible(box); }, timeoutMs))
        user_.fail("the message box is still open");
    return seen;
}

MessageBoxSeen DialogSteps::answerMessageBox(const std::string& button, uint32_t timeoutMs)
{
    return pressBoxButton(messageBoxButtonId(button), button, timeoutMs);
}

MessageBoxSeen DialogSteps::answerMessageBox(int buttonId, uint32_t timeoutMs)
{
    return pressBoxButton(buttonId, "button " + std::to_string(buttonId), timeoutMs);
}

// Returns right after OK is clicked, without waiting for the dialog to close; the handle lets the
// caller look at what became of it.
HWND DialogSteps::enterFileName(const std::string& name, uint32_t timeoutMs)
{
    WindowQuery query;
    query.className = "#32770";
    query.control = kFileNameField;
    HWND dialog = user_.waitWindow(query, timeoutMs);
    typeInto(dialog, kFileNameField, name);
    click(dialog, IDOK);
    return dialog;
}

std::string DialogSteps::text(HWND window, int id)
{
    HWND c = control(window, id);
    int n = GetWindowTextLength(c);
    // One extra byte holds the terminating null: "Name" needs 5 bytes, and the count GetWindowText
    // returns trims the string back to 4.
    std::string out(static_cast<size_t>(n) + 1, '\0');
    out.resize(static_cast<size_t>(GetWindowText(c, out.data(), n + 1)));
    return out;
}

bool DialogSteps::isVisible(HWND window, int id) { return IsWindowVisible(control(window, id)) != 0; }
bool DialogSteps::isEnabled(HWND window, int id) { return IsWindowEnabled(control(window, id)) != 0; }
int DialogSteps::checkState(HWND window, int id)
{
    // The raw state is passed on, so checked (1) and grey (2) stay distinct here, unlike in check.
    return static_cast<int>(SendMessage(control(window, id), BM_GETCHECK, 0, 0));
}

std::vector<std::string> DialogSteps::entries(HWND window, int id)
{
    HWND c = control(window, id);
    bool list = kindOf(c) == Kind::List;
    LRESULT count = SendMessage(c, list ? LB_GETCOUNT : CB_GETCOUNT, 0, 0);
    std::vector<std::string> out;
    for (LRESULT i = 0; i < count; ++i) {
        LRESULT length = SendMessage(c, list ? LB_GETTEXTLEN : CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
        // A negative length, the error answer, is taken as 0, which still leaves room for the
        // terminating null.
        std::string entry(static_cast<size_t>(std::max<LRESULT>(length, 0)) + 1, '\0');
        SendMessage(c, list ? LB_GETTEXT : CB_GETLBTEXT, static_cast<WPARAM>(i),
                    reinterpret_cast<LPARAM>(entry.data()));
        entry.resize(std::strlen(entry.c_str()));
        out.push_back(entry);
    }
    return out;
}

// Gives an empty string when nothing is selected, which looks the same as a selected entry with
// empty text.
std::string DialogSteps::selection(HWND window, int id)
{
    HWND c = control(window, id);
    bool list = kindOf(c) == Kind::List;
    LRESULT index = SendMessage(c, list ? LB_GETCURSEL : CB_GETCURSEL, 0, 0);
    if (index < 0)
        return {};
    auto all = entries(window, id);
    return static_cast<size_t>(index) < all.size() ? all[static_cast<size_t>(index)] : std::string();
}

std::vector<std::string> DialogSteps::selectedEntries(HWND window, int id)
{
    HWND c = control(window, id);
    auto all = entries(window, id);
    std::vector<std::string> out;
    // LB_GETSEL is positive for a selected entry, 0 for an unselected one and negative on error,
    // so errors don't count as selected.
    for (size_t i = 0; i < all.size(); ++i)
        if (SendMessage(c, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0)
            out.push_back(all[i]);
    return out;
}

// Unlike chooseEntry, reports a missing entry by a negative index instead of failing, and leaves
// the selection alone.
int DialogSteps::findEntry(HWND window, int id, const std::string& prefix)
{
    HWND c = control(window, id);
    bool list = kindOf(c) == Kind::List;
    return static_cast<int>(SendMessage(c, list ? LB_FINDSTRING : CB_FINDSTRING, static_cast<WPARAM>(-1),
                                        reinterpret_cast<LPARAM>(prefix.c_str())));
}

int DialogSteps::lineCount(HWND window, int id)
{
    // An empty edit control still counts as one line.
    return static_cast<int>(SendMessage(control(window, id), EM_GETLINECOUNT, 0, 0));
}

std::string DialogSteps::line(HWND window, int id, int lineIndex)
{
    char buffer[1026] = {};
    WORD size = 1024;
    // EM_GETLINE expects the buffer's capacity in its first word, so it must be written before the
    // message is sent. Lines are cut at 1024 characters.
    std::memcpy(buffer, &size, sizeof size);
    LRESULT n =
        SendMessage(control(window, id), EM_GETLINE, static_cast<WPARAM>(lineIndex), reinterpret_cast<LPARAM>(buffer));
    // The copied line has no terminating null, so the returned count decides its length.
    return std::string(buffer, static_cast<size_t>(std::max<LRESULT>(n, 0)));
}

int DialogSteps::focusedControl(HWND window)
{
    HWND f = GetFocus();
    if (!f || !IsChild(window, f))
        return 0;
    // This is the id of the focused window itself; if the focus is in a window inside a control,
    // such as a combo box's edit, the result is that inner window's id.
    return GetDlgCtrlID(f);
}

}  // namespace platform::user
