/*
 * Turns a path of item texts into key strokes and plays them to a window's menu bar. findMenuPath
 * resolves the texts to positions; chooseMenuItem then plans the strokes from those positions,
 * with leadTo adding the part for each level below the bar, and sends them in one call. The plan
 * is complete before the first key is sent, so items must keep their order and mnemonics while the
 * popups open.
 */
#include "platform/user/dialogs/menu_steps.h"

#include "platform/kernel/ansi/charset.h"
#include "platform/user/dialogs/mnemonic.h"
#include "platform/user/menu_api.h"
#include "platform/user/window_api.h"
#include "platform/user/window_query.h"

namespace platform::user {

namespace {

constexpr int kItemTextSize = 128;

std::string itemText(HMENU menu, int position)
{
    char buffer[kItemTextSize] = {};
    GetMenuString(menu, static_cast<UINT>(position), buffer, sizeof buffer, MF_BYPOSITION);
    std::string text = buffer;
    return text.substr(0, text.find('\t'));
}

bool isSeparator(HMENU menu, int position)
{
    // A popup's state carries its item count in the high byte.
    UINT state = GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION);
    // A popup with eight items has 0x08 in the high byte, which is the MF_SEPARATOR bit (0x0800),
    // so MF_POPUP has to be ruled out first.
    return !(state & MF_POPUP) && (state & MF_SEPARATOR) != 0;
}

std::string withoutAmpersands(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Skipping one "&" and copying what follows turns "Save &As" into "Save As" and "&&" into
        // "&"; a lone "&" at the very end is kept.
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

bool sameText(const std::string& a, const std::string& b)
{
    // Equal lengths keep b[i] in range below.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (ansi::toUpper(a[i]) != ansi::toUpper(b[i]))
            return false;
    return true;
}

bool matches(const std::string& wanted, const std::string& item)
{
    std::string w = wanted.substr(0, wanted.find('\t'));
    if (sameText(w, item))
        return true;
    // A wanted text with an "&" must have it in the same place: "&Save" does not match "S&ave",
    // while "Save" matches both.
    return w.find('&') == std::string::npos && sameText(w, withoutAmpersands(item));
}

// The first item whose mnemonic is `c`: the one the menu loop would choose.
int firstWithMnemonic(HMENU menu, char c)
{
    int n = GetMenuItemCount(menu);
    for (int i = 0; i < n; ++i)
        if (hasMnemonic(itemText(menu, i), c))
            return i;
    return -1;
}

void press(std::vector<KeyStroke>& strokes, BYTE vk)
{
    strokes.push_back({vk, false, 0});
    strokes.push_back({vk, true, 0});
}

// The strokes that lead, inside an open popup whose first item that is no
// separator is highlighted, to the item at `position`.
void leadTo(std::vector<KeyStroke>& strokes, HMENU menu, int position)
{
    auto mnemonic = mnemonicOf(itemText(menu, position));
    // The key goes to the first item with that mnemonic, so a later item sharing it has to be
    // reached with the arrows.
    if (mnemonic && firstWithMnemonic(menu, *mnemonic) == position) {
        for (const KeyStroke& k : strokesForText(std::string(1, *mnemonic)))
            strokes.push_back(k);
        return;
    }
    // With Open, a separator and Exit, position 2 takes one Down: the highlight starts on Open and
    // the separator costs no stroke.
    int first = 0;
    while (first < position && isSeparator(menu, first))
        ++first;
    for (int i = first + 1; i <= position; ++i)
        if (!isSeparator(menu, i))
            press(strokes, VK_DOWN);
    press(strokes, VK_RETURN);
}

std::string describePath(const std::vector<std::string>& path)
{
    std::string out;
    for (const std::string& p : path)
        out += (out.empty() ? "" : " > ") + p;
    return out;
}

}  // namespace

std::vector<int> findMenuPath(ScriptedUser& user, HMENU bar, const std::vector<std::string>& path)
{
    std::vector<int> positions;
    HMENU menu = bar;
    // `bar` must not be null: at level 0 there is no earlier text for the message to name.
    for (size_t level = 0; level < path.size(); ++level) {
        if (!menu)
            user.fail("\"" + path[level - 1] + "\" opens no menu");
        int n = GetMenuItemCount(menu), found = -1;
        for (int i = 0; i < n && found < 0; ++i)
            if (!isSeparator(menu, i) && matches(path[level], itemText(menu, i)))
                found = i;
        if (found < 0)
            user.fail("no menu item \"" + path[level] + "\"" +
                      (level ? " in \"" + path[level - 1] + "\"" : std::string(" in the menu bar")));
        positions.push_back(found);
        // Null for an item without a popup, which matters only if the path goes on; the next turn
        // then reports it.
        menu = GetSubMenu(menu, found);
    }
    return positions;
}

void chooseMenuItem(ScriptedUser& user, HWND window, const std::vector<std::string>& path)
{
    user.beginStep("choose the menu item " + describePath(path));
    if (path.empty())
        user.fail("a menu item is named by at least one text");
    user.requireClickable(window);
    HMENU bar = GetMenu(window);
    if (!bar)
        user.fail("the window has no menu bar");
    std::vector<int> positions = findMenuPath(user, bar, path);
    // Walks down to the menu that holds the final item; its state is read there once the keys are
    // played.
    HMENU last = bar;
    for (size_t i = 0; i + 1 < positions.size(); ++i)
        last = GetSubMenu(last, positions[i]);
    if (GetSubMenu(last, positions.back()))
        user.fail("\"" + path.back() + "\" opens a menu; name one of its items");

    SetActiveWindow(window);
    std::vector<KeyStroke> strokes;
    strokes.push_back({VK_MENU, false, 0});
    auto top = mnemonicOf(itemText(bar, positions[0]));
    if (top && firstWithMnemonic(bar, *top) == positions[0]) {
        for (const KeyStroke& k : strokesForText(std::string(1, *top)))
            strokes.push_back(k);
        // Alt is released only after the mnemonic, so that the letter arrives as Alt+letter.
        strokes.push_back({VK_MENU, true, 0});
    } else {
        // Alt alone highlights the first item, Down opens it, Right goes on
        // along the bar's popups.
        strokes.push_back({VK_MENU, true, 0});
        press(strokes, VK_DOWN);
        for (int i = 0; i < positions[0]; ++i)
            if (GetSubMenu(bar, i))
                press(strokes, VK_RIGHT);
    }
    HMENU menu = GetSubMenu(bar, positions[0]);
    for (size_t level = 1; level < positions.size(); ++level) {
        leadTo(strokes, menu, positions[level]);
        menu = GetSubMenu(menu, positions[level]);
    }
    user.keys(strokes);
    // The program set the items' state as the popups opened.
    UINT state = GetMenuState(last, static_cast<UINT>(positions.back()), MF_BYPOSITION);
    if (state & (MF_GRAYED | MF_DISABLED))
        user.fail("\"" + path.back() + "\" is grayed; it cannot be chosen");
}

}  // namespace platform::user
