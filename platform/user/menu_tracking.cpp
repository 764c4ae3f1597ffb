#include "platform/user/menu_tracking.h"

#include "platform/user/dialogs/mnemonic.h"
#include "platform/user/hook_api.h"
#include "platform/user/input_api.h"
#include "platform/user/menu_api.h"
#include "platform/user/message_api.h"
#include "platform/user/window_api.h"

#include <string>
#include <vector>

namespace platform::user {

namespace {

constexpr UINT kUnselectable = MF_GRAYED | MF_DISABLED;

std::string itemText(HMENU menu, int position)
{
    char buffer[128] = {};
    GetMenuString(menu, static_cast<UINT>(position), buffer, sizeof buffer, MF_BYPOSITION);
    return buffer;
}

bool isSeparator(HMENU menu, int position) { return (GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION) & MF_SEPARATOR) != 0; }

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

class MenuLoop {
public:
    MenuLoop(HWND window, HMENU bar) : window_(window), bar_(bar) {}

    void run(char key);

private:
    struct Level {
        HMENU menu;
        int highlight;
        bool system;
    };

    void select(Level& level, int position);
    void open(HMENU popup, int position, bool system);
    // An item of the current level chosen: a popup opens, a command ends the loop.
    void choose(int position);
    void move(int step);
    void moveAcrossBar(int step);
    void onKey(WPARAM vk);
    void onCharacter(char c);
    void end();

    HWND window_;
    HMENU bar_;
    std::vector<Level> levels_;
    bool done_ = false;
    UINT command_ = 0;
    bool systemCommand_ = false;
};

void MenuLoop::select(Level& level, int position)
{
    level.highlight = position;
    UINT state = GetMenuState(level.menu, static_cast<UINT>(position), MF_BYPOSITION);
    HMENU sub = GetSubMenu(level.menu, position);
    WPARAM item = sub ? sub : GetMenuItemID(level.menu, position);
    SendMessage(window_, WM_MENUSELECT, item, MAKELPARAM(static_cast<WORD>(state | (level.system ? MF_SYSMENU : 0)), level.menu));
}

void MenuLoop::open(HMENU popup, int position, bool system)
{
    SendMessage(window_, WM_INITMENUPOPUP, popup, MAKELPARAM(static_cast<WORD>(position), system ? 1 : 0));
    levels_.push_back({popup, -1, system});
    int n = GetMenuItemCount(popup);
    for (int i = 0; i < n; ++i)
        if (!isSeparator(popup, i)) {
            select(levels_.back(), i);
            break;
        }
}

void MenuLoop::choose(int position)
{
    Level& level = levels_.back();
    if (HMENU sub = GetSubMenu(level.menu, position)) {
        select(level, position);
        open(sub, position, level.system);
        return;
    }
    UINT state = GetMenuState(level.menu, static_cast<UINT>(position), MF_BYPOSITION);
    if (state & (kUnselectable | MF_SEPARATOR)) {
        end();
        return;
    }
    command_ = GetMenuItemID(level.menu, position);
    systemCommand_ = level.system;
    end();
}

void MenuLoop::move(int step)
{
    Level& level = levels_.back();
    int n = GetMenuItemCount(level.menu);
    if (n <= 0)
        return;
    int at = level.highlight;
    for (int k = 0; k < n; ++k) {
        at = (at + step + n) % n;
        if (!isSeparator(level.menu, at)) {
            select(level, at);
            return;
        }
    }
}

void MenuLoop::moveAcrossBar(int step)
{
    if (levels_.size() < 2 || levels_[0].system || !bar_)
        return;
    Level& top = levels_[0];
    int n = GetMenuItemCount(bar_);
    int at = top.highlight;
    for (int k = 0; k < n; ++k) {
        at = (at + step + n) % n;
        if (GetSubMenu(bar_, at)) {
            levels_.resize(1);
            select(levels_[0], at);
            open(GetSubMenu(bar_, at), at, false);
            return;
        }
    }
}

void MenuLoop::onKey(WPARAM vk)
{
    switch (vk) {
    case VK_ESCAPE:
        levels_.pop_back();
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

void MenuLoop::onCharacter(char c)
{
    int found = findMnemonic(levels_.back().menu, c);
    if (found < 0) {
        MessageBeep(0);
        return;
    }
    choose(found);
}

void MenuLoop::end()
{
    done_ = true;
    SendMessage(window_, WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0));
}

void MenuLoop::run(char key)
{
    SendMessage(window_, WM_INITMENU, bar_ ? bar_ : GetSystemMenu(window_, FALSE), 0);
    if (key == ' ') {
        levels_.push_back({0, 0, true});
        open(GetSystemMenu(window_, FALSE), 0, true);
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
            select(levels_[0], 0);
        }
    }
    while (!done_ && IsWindow(window_)) {
        MSG msg{};
        if (!GetMessage(&msg, 0, 0, 0)) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            end();
            break;
        }
        if (CallMsgFilter(&msg, MSGF_MENU))
            continue;
        switch (msg.message) {
        case WM_KEYDOWN: case WM_SYSKEYDOWN:
            TranslateMessage(&msg);
            onKey(msg.wParam);
            // Alt alone leaves the menu bar at its first item: Down opens it.
            if (!done_ && levels_.size() == 1 && !levels_[0].system && (msg.wParam == VK_DOWN || msg.wParam == VK_RETURN) &&
                levels_[0].highlight >= 0)
                choose(levels_[0].highlight);
            break;
        case WM_CHAR: case WM_SYSCHAR: onCharacter(static_cast<char>(msg.wParam)); break;
        case WM_KEYUP: case WM_SYSKEYUP: break;
        case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_NCLBUTTONDOWN:
            end();
            DispatchMessage(&msg);
            break;
        default:
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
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
    if (key == ' ' && !(GetWindowLong(window, GWL_STYLE) & WS_SYSMENU))
        return;
    MenuLoop loop(window, bar);
    loop.run(key);
}

}  // namespace platform::user
