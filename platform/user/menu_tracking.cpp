/*
 * Runs a menu as a modal loop: one MenuLoop object takes the task's messages from the opening key
 * or press until an item is chosen or the menu is given up. Each run method sends WM_INITMENU,
 * fills the first entry of a stack of levels, and then enters loop(), which turns keys, characters
 * and mouse messages into moves on that stack. The stack and the popups held by MenuDisplay are
 * two views of the same state and must grow and shrink together. A choice is only noted while the
 * loop runs; loop() posts it to the window after closing the popups and giving back the capture.
 */
#include "platform/user/menu_tracking.h"

#include "platform/kernel/machine.h"
#include "platform/user/dialogs/mnemonic.h"
#include "platform/user/hook_api.h"
#include "platform/user/input_api.h"
#include "platform/user/menu_api.h"
#include "platform/user/menu_display.h"
#include "platform/user/paint_api.h"
#include "platform/user/user_system.h"
#include "platform/user/message_api.h"
#include "platform/user/window_api.h"

#include <optional>
#include <string>
#include <vector>

namespace platform::user {

namespace {

// Either bit makes choose() end the loop with no command to post.
constexpr UINT kUnselectable = MF_GRAYED | MF_DISABLED;

// The buffer starts zeroed, so an item for which nothing is copied gives an empty string.
std::string itemText(HMENU menu, int position)
{
    char buffer[128] = {};
    GetMenuString(menu, static_cast<UINT>(position), buffer, sizeof buffer, MF_BYPOSITION);
    return buffer;
}

bool isSeparator(HMENU menu, int position) { return isMenuSeparator(menu, position); }

// Gives the first position whose label has the mnemonic, so with duplicates the lower position
// wins, and -1 when none has it.
int findMnemonic(HMENU menu, char key)
{
    int n = GetMenuItemCount(menu);
    for (int i = 0; i < n; ++i) {
        const std::string text = itemText(menu, i);
        // What follows a tab is the accelerator's text, not the label.
        if (hasMnemonic(std::string_view(text).substr(0, text.find('\t')), key))
            return i;
    }
    return -1;
}

// Serves for one run: construct it, then call one of the run methods once. The constructor marks
// the display as looping and gives the run its serial; only loop() takes that mark away, so each
// run method must reach it, even when the menu has already ended.
class MenuLoop {
public:
    MenuLoop(HWND window, HMENU bar)
        : window_(window), bar_(bar), display_(MenuDisplay::of(UserSystem::current().machine()))
    {
        display_.beginLoop();
    }

    // Alt with `key` (0: Alt alone, ' ': the system menu).
    void runByKeys(char key);
    // A press at `screen` on the menu bar (or the system-menu box).
    void runByMouse(POINT screen, bool systemBox);
    // A floating popup with its top-left at `at`.
    void runPopup(HMENU popup, POINT at);

private:
    // A highlight of -1 means no item. The system mark passes on to popups opened from a level, so
    // a command from deep inside still goes out as WM_SYSCOMMAND. The menu is 0 where level 0 only
    // holds a place.
    struct Level {
        HMENU menu;
        int highlight;
        bool system;
    };

    void select(size_t level, int position);
    void open(HMENU popup, int position, bool system, POINT at, bool highlightFirst);
    // Leaves the levels up to `count`, closing the popups above them.
    void keepLevels(size_t count);
    // An item of the current level chosen: a popup opens, a command ends the loop.
    void choose(int position);
    void move(int step);
    void moveAcrossBar(int step);
    void openBarItem(int position, bool highlightFirst);
    void onKey(WPARAM vk);
    void onCharacter(char c);
    void onMouse(UINT message, POINT screen);
    void end();
    void loop();
    POINT belowBarItem(int position) const;
    POINT belowSystemBox() const;

    HWND window_;
    HMENU bar_;
    MenuDisplay& display_;
    // levels_[0] is the menu bar (or the place of the system menu or of a
    // floating popup); levels_[k] is the display's popup k - 1.
    std::vector<Level> levels_;
    bool floating_ = false;
    std::optional<uint64_t> openedByMouseAt_;  // clock elapsed() of the press that opened the loop
    // Ends the loop at its next test; the cleanup still happens in loop().
    bool done_ = false;
    // 0 means nothing was chosen, and then nothing is posted.
    UINT command_ = 0;
    bool systemCommand_ = false;
};

// Shows the item selected on the bar or in popup level - 1, then tells the window with
// WM_MENUSELECT.
void MenuLoop::select(size_t level, int position)
{
    Level& l = levels_[level];
    l.highlight = position;
    if (level == 0) {
        if (!l.system && !floating_)
            display_.setBarHighlight(window_, position);
    } else {
        display_.highlight(level - 1, position);
    }
    // A placeholder level has no menu of its own, so there is no item to report.
    if (level == 0 && (l.system || floating_))
        return;
    UINT state = GetMenuState(l.menu, static_cast<UINT>(position), MF_BYPOSITION);
    HMENU sub = GetSubMenu(l.menu, position);
    // WM_MENUSELECT names an item that opens a popup by the popup's handle, and other items by
    // their command id.
    WPARAM item = sub ? sub : GetMenuItemID(l.menu, position);
    SendMessage(window_, WM_MENUSELECT, item,
                MAKELPARAM(static_cast<WORD>(state | (l.system ? MF_SYSMENU : 0)), l.menu));
}

void MenuLoop::keepLevels(size_t count)
{
    if (levels_.size() <= count)
        return;
    levels_.resize(count);
    // The bar has no popup in the display, so the index is one lower: keeping 1 level closes
    // popups from 0, keeping 2 closes them from 1.
    display_.closeFrom(count == 0 ? 0 : count - 1);
}

void MenuLoop::open(HMENU popup, int position, bool system, POINT at, bool highlightFirst)
{
    // Sent before the popup is displayed, so that the items the program enables, grays or relabels
    // here are shown as changed. The handler may also destroy the window, hence the test that
    // follows.
    SendMessage(window_, WM_INITMENUPOPUP, popup, MAKELPARAM(static_cast<WORD>(position), system ? 1 : 0));
    if (done_ || !IsWindow(window_))
        return;
    // Pushed together with the display's popup, so that levels_[k] stays popup k - 1; select()
    // below relies on both being there.
    levels_.push_back({popup, -1, system});
    display_.open(window_, popup, at);
    if (!highlightFirst)
        return;
    int n = GetMenuItemCount(popup);
    // The first item that is no separator is selected; if there is none, the highlight stays -1.
    for (int i = 0; i < n; ++i)
        if (!isSeparator(popup, i)) {
            select(levels_.size() - 1, i);
            break;
        }
}

POINT MenuLoop::belowBarItem(int position) const
{
    std::vector<RECT> items = menuBarItems(window_);
    // A position outside the bar gives the screen's origin instead of reading past the list.
    if (position < 0 || static_cast<size_t>(position) >= items.size())
        return POINT{};
    return POINT{items[position].left, static_cast<int16_t>(items[position].bottom + kBorder)};
}

POINT MenuLoop::belowSystemBox() const
{
    RECT r{};
    GetWindowRect(window_, &r);
    if (IsIconic(window_)) {
        // An icon's system menu stands above it.
        PopupLayout layout = layoutPopup(GetSystemMenu(window_, FALSE));
        return POINT{r.left, static_cast<int16_t>(r.top - layout.size.cy)};
    }
    RECT client{};
    GetClientRect(window_, &client);
    POINT origin{0, 0};
    ClientToScreen(window_, &origin);
    // The frame's width is the distance from the window's edge to its client area.
    int frame = origin.x - r.left;
    // With the window's left at 100 and its client area starting at 104, the frame is 4: x is 104,
    // and y is the window's top + 4 + kCaptionHeight - kBorder.
    return POINT{static_cast<int16_t>(r.left + frame), static_cast<int16_t>(r.top + frame + kCaptionHeight - kBorder)};
}

// Closes whatever hangs from the bar first, so that one chain of popups is open at a time. An item
// without a popup is just selected.
void MenuLoop::openBarItem(int position, bool highlightFirst)
{
    keepLevels(1);
    select(0, position);
    if (HMENU sub = GetSubMenu(bar_, position))
        open(sub, position, false, belowBarItem(position), highlightFirst);
}

// Acts on the deepest level. An item with a popup opens it and the loop goes on; otherwise the
// loop ends, with a command if the item can be selected. Opening grows levels_, which can move its
// entries, so the reference l must not be used after open() or openBarItem().
void MenuLoop::choose(int position)
{
    size_t level = levels_.size() - 1;
    Level& l = levels_.back();
    if (HMENU sub = GetSubMenu(l.menu, position)) {
        if (level == 0 && !l.system && !floating_) {
            openBarItem(position, true);
            return;
        }
        select(level, position);
        POINT at{};
        if (level > 0) {
            const MenuDisplay::Open& p = display_.popups()[level - 1];
            // The new popup starts at the right edge of its parent, level with the item: a parent
            // top of 50 and an item top of 36 give y = 86 - kBorder. The point is worked out
            // before open(), which adds to the list p refers into.
            at = POINT{static_cast<int16_t>(p.rect.right - kBorder),
                       static_cast<int16_t>(p.rect.top + p.layout.items[position].top - kBorder)};
        }
        open(sub, position, l.system, at, true);
        return;
    }
    UINT state = GetMenuState(l.menu, static_cast<UINT>(position), MF_BYPOSITION);
    if (state & (kUnselectable | MF_SEPARATOR)) {
        end();
        return;
    }
    command_ = GetMenuItemID(l.menu, position);
    systemCommand_ = l.system;
    if (!l.system && !floating_ && bar_) {
        MenuDisplay::Choice choice{window_, {}, display_.loops()};
        auto label = [](HMENU menu, int at) {
            std::string text = itemText(menu, at);
            return text.substr(0, text.find('\t'));
        };
        // The levels below the last give the path through their highlights, and the chosen item
        // ends it. "&File" on the bar and "&Open\tCtrl+O" in its popup give "&File", "&Open".
        for (size_t k = 0; k + 1 < levels_.size(); ++k)
            choice.path.push_back(label(levels_[k].menu, levels_[k].highlight));
        choice.path.push_back(label(l.menu, position));
        display_.chosen(std::move(choice));
    }
    end();
}

void MenuLoop::move(int step)
{
    size_t level = levels_.size() - 1;
    Level& l = levels_.back();
    int n = GetMenuItemCount(l.menu);
    if (n <= 0)
        return;
    int at = l.highlight;
    for (int k = 0; k < n; ++k) {
        // Adding n keeps the sum from going negative: with 5 items, Up from 0 gives (0 - 1 + 5) %
        // 5 = 4, and Down from 4 gives 0. At most n steps are tried, so a menu of separators alone
        // ends the search.
        at = (at + step + n) % n;
        if (!isSeparator(l.menu, at)) {
            select(level, at);
            return;
        }
    }
}

void MenuLoop::moveAcrossBar(int step)
{
    // Left and Right act only while a popup of the menu bar is open.
    if (levels_.size() < 2 || levels_[0].system || floating_ || !bar_)
        return;
    int n = GetMenuItemCount(bar_);
    int at = levels_[0].highlight;
    for (int k = 0; k < n; ++k) {
        at = (at + step + n) % n;
        // Bar items without a popup are passed over. If just one item has a popup, the search
        // wraps round and opens that one again.
        if (GetSubMenu(bar_, at)) {
            openBarItem(at, true);
            return;
        }
    }
}

void MenuLoop::onKey(WPARAM vk)
{
    switch (vk) {
    case VK_ESCAPE:
        keepLevels(levels_.size() - 1);
        // With the bar and two popups, Esc leaves two levels and the loop goes on; with the bar
        // and one popup it leaves one, and the loop ends.
        if (levels_.size() <= 1)
            end();
        return;
    case VK_UP: move(-1); return;
    case VK_DOWN: move(1); return;
    case VK_LEFT: moveAcrossBar(-1); return;
    case VK_RIGHT: moveAcrossBar(1); return;
    case VK_RETURN:
        if (levels_.back().highlight >= 0)
            choose(levels_.back().highlight);
        return;
    case VK_MENU: end(); return;
    default: return;
    }
}

// Searches the deepest level only; a character that matches nothing there beeps and leaves the
// menus open.
void MenuLoop::onCharacter(char c)
{
    int found = findMnemonic(levels_.back().menu, c);
    if (found < 0) {
        MessageBeep(0);
        return;
    }
    choose(found);
}

// Asks the popups first, since they lie above everything, then the system-menu box, then the bar.
// A press that none of them takes ends the loop.
void MenuLoop::onMouse(UINT message, POINT pt)
{
    bool press = message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_LBUTTONDBLCLK ||
                 message == WM_RBUTTONDBLCLK;
    bool release = message == WM_LBUTTONUP || message == WM_RBUTTONUP;
    if (auto hit = display_.hit(pt)) {
        // The display counts popups from 0, while levels_ has the bar or a placeholder before
        // them.
        size_t level = hit->level + 1;
        if (hit->position < 0 || isSeparator(levels_[level].menu, hit->position))
            return;
        // choose() works on the last level, so deeper ones must go before it is called.
        keepLevels(level + 1);
        if (release) {
            choose(hit->position);
            return;
        }
        if (levels_[level].highlight != hit->position) {
            select(level, hit->position);
            // Resting on an item with a popup of its own opens it.
            if (GetSubMenu(levels_[level].menu, hit->position))
                choose(hit->position);
        }
        return;
    }
    if (levels_[0].system && press) {
        // A second press on the system-menu box soon after the one that
        // opened it is the double click that closes the window.
        // On an icon the whole icon is the box, and the double click restores.
        bool icon = IsIconic(window_);
        POINT below = belowSystemBox();
        // Undoes the sums of belowSystemBox(): the box ends where the popup begins and reaches up
        // to the inner edge of the frame.
        RECT box{below.x, static_cast<int16_t>(below.y - kCaptionHeight + kBorder),
                 static_cast<int16_t>(below.x + kCaptionButton), below.y};
        if (icon)
            GetWindowRect(window_, &box);
        uint64_t now = UserSystem::current().machine().clock().elapsed();
        // The time is set only by runByMouse(), so a system menu opened from the keyboard takes no
        // press as the second half of a double click.
        if (contains(box, pt) && openedByMouseAt_ && now - *openedByMouseAt_ <= kDoubleClickMs) {
            command_ = icon ? SC_RESTORE : SC_CLOSE;
            systemCommand_ = true;
        }
        end();
        return;
    }
    if (!floating_ && !levels_[0].system && bar_) {
        std::vector<RECT> items = menuBarItems(window_);
        for (size_t i = 0; i < items.size(); ++i) {
            if (!contains(items[i], pt))
                continue;
            int position = static_cast<int>(i);
            // A press opens an item, but a move switches items only while a popup is open. An item
            // without a popup is selected by the press and chosen by the release on it.
            bool same = levels_[0].highlight == position;
            if (press && same && levels_.size() > 1) {
                end();  // a second click on the open item closes the menu
            } else if (press || (!same && levels_.size() > 1)) {
                openBarItem(position, false);
            } else if (release && same && !GetSubMenu(bar_, position)) {
                choose(position);
            }
            return;
        }
    }
    if (press)
        end();
}

// Only marks the loop as done and sends the WM_MENUSELECT that means the menu closed (flags
// 0xFFFF, menu 0).
void MenuLoop::end()
{
    done_ = true;
    SendMessage(window_, WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0));
}

void MenuLoop::runByKeys(char key)
{
    SendMessage(window_, WM_INITMENU, bar_ ? bar_ : GetSystemMenu(window_, FALSE), 0);
    if (key == ' ') {
        levels_.push_back({0, 0, true});
        open(GetSystemMenu(window_, FALSE), 0, true, belowSystemBox(), true);
    } else {
        levels_.push_back({bar_, -1, false});
        if (key) {
            int found = findMnemonic(bar_, key);
            if (found < 0) {
                MessageBeep(0);
                end();
            } else {
                choose(found);
            }
        } else if (GetMenuItemCount(bar_) > 0) {
            select(0, 0);
        }
    }
    // Reached even if the key already chose a command or matched nothing: the loop body is then
    // skipped, but the cleanup and the posting still happen.
    loop();
}

void MenuLoop::runByMouse(POINT screen, bool systemBox)
{
    SendMessage(window_, WM_INITMENU, systemBox ? GetSystemMenu(window_, FALSE) : bar_, 0);
    openedByMouseAt_ = UserSystem::current().machine().clock().elapsed();
    if (systemBox) {
        levels_.push_back({0, 0, true});
        open(GetSystemMenu(window_, FALSE), 0, true, belowSystemBox(), false);
    } else {
        levels_.push_back({bar_, -1, false});
        // The opening press takes the same path as later ones, so a press on no bar item ends the
        // menu at once.
        onMouse(WM_LBUTTONDOWN, screen);
    }
    loop();
}

void MenuLoop::runPopup(HMENU popup, POINT at)
{
    // Set before any level exists, because select() and choose() use it to keep away from the menu
    // bar.
    floating_ = true;
    SendMessage(window_, WM_INITMENU, popup, 0);
    levels_.push_back({0, -1, false});
    open(popup, 0, false, at, false);
    loop();
}

void MenuLoop::loop()
{
    // The loop has the mouse while it runs, wherever the pointer goes.
    HWND hadCapture = GetCapture();
    SetCapture(window_);
    // Handlers run by sent and dispatched messages can destroy the window, so it is tested on each
    // round.
    while (!done_ && IsWindow(window_)) {
        MSG msg{};
        if (!GetMessage(&msg, 0, 0, 0)) {
            // GetMessage has consumed the quit, so it is posted again for the program's own
            // message loop to see.
            PostQuitMessage(static_cast<int>(msg.wParam));
            end();
            break;
        }
        if (CallMsgFilter(&msg, MSGF_MENU))
            continue;
        switch (msg.message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            // Posts the key's character, which comes round later as WM_CHAR or WM_SYSCHAR and is
            // tried as a mnemonic.
            TranslateMessage(&msg);
            onKey(msg.wParam);
            // Alt alone leaves the menu bar at its first item: Down opens it.
            if (!done_ && levels_.size() == 1 && !levels_[0].system && !floating_ &&
                (msg.wParam == VK_DOWN || msg.wParam == VK_RETURN) && levels_[0].highlight >= 0)
                choose(levels_[0].highlight);
            break;
        case WM_CHAR:
        case WM_SYSCHAR: onCharacter(static_cast<char>(msg.wParam)); break;
        case WM_KEYUP:
        // Key releases are dropped here and do not reach the window.
        case WM_SYSKEYUP: break;
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_RBUTTONDBLCLK: {
            // The signed casts keep points left of or above the client area: 0xFFFB becomes -5,
            // not 65531.
            POINT pt{static_cast<int16_t>(LOWORD(msg.lParam)), static_cast<int16_t>(HIWORD(msg.lParam))};
            if (msg.hwnd)
                ClientToScreen(msg.hwnd, &pt);
            onMouse(msg.message, pt);
            break;
        }
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN: end(); break;
        default: TranslateMessage(&msg); DispatchMessage(&msg);
        }
    }
    display_.closeFrom(0);
    display_.setBarHighlight(window_, -1);
    display_.endLoop();
    // If something else took the capture meanwhile, it is left alone.
    if (GetCapture() == window_) {
        ReleaseCapture();
        if (hadCapture && IsWindow(hadCapture))
            SetCapture(hadCapture);
    }
    // Posted rather than sent, so the window handles the command after this loop has finished.
    if (command_ && IsWindow(window_))
        PostMessage(window_, systemCommand_ ? WM_SYSCOMMAND : WM_COMMAND, static_cast<WPARAM>(command_), 0);
}

}  // namespace

void trackMenuByKeys(HWND window, char key)
{
    HMENU bar = GetMenu(window);
    if (!bar && key != ' ') {
        if (key)
            MessageBeep(0);
        return;
    }
    // Alt+Space needs a window with a system menu, but no menu bar.
    if (key == ' ' && !(GetWindowLong(window, GWL_STYLE) & WS_SYSMENU))
        return;
    MenuLoop loop(window, bar);
    loop.runByKeys(key);
}

void trackMenuByMouse(HWND window, POINT screen, bool systemBox)
{
    HMENU bar = GetMenu(window);
    if (systemBox ? !(GetWindowLong(window, GWL_STYLE) & WS_SYSMENU) : !bar)
        return;
    MenuLoop loop(window, bar);
    loop.runByMouse(screen, systemBox);
}

}  // namespace platform::user

// Returns after the menu has closed. TRUE says the menu ran, not that an item was chosen; a choice
// reaches the owner as a posted WM_COMMAND.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*)
{
    if (!IsWindow(owner) || GetMenuItemCount(menu) < 0)
        return FALSE;
    platform::user::PopupLayout layout = platform::user::layoutPopup(menu);
    // With x = 200 and a popup 80 wide, centering gives 160 and right alignment 120; otherwise x
    // stays the left edge.
    if (flags & TPM_CENTERALIGN)
        x -= layout.size.cx / 2;
    else if (flags & TPM_RIGHTALIGN)
        x -= layout.size.cx;
    platform::user::MenuLoop loop(owner, 0);
    loop.runPopup(menu, POINT{static_cast<int16_t>(x), static_cast<int16_t>(y)});
    return TRUE;
}
