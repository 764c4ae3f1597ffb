#include "host/desktop/session_recorder.h"

#include "host/desktop/window_text.h"
#include "host/lua/user_support.h"

#include "platform/kernel/machine.h"
#include "platform/user/dialogs/dialog_steps.h"
#include "platform/user/menu_api.h"
#include "platform/user/menu_display.h"
#include "platform/user/user.h"
#include "platform/user/user_system.h"

#include <algorithm>
#include <cstdio>
#include <strings.h>

namespace host {

namespace {

constexpr int kMessageTextId = 0xFFFF;  // the text of a message box
constexpr int kLogonIdControl = 102;    // the Logon dialog's edit

std::string menuText(HMENU menu, int position)
{
    char buffer[256] = {};
    GetMenuString(menu, static_cast<UINT>(position), buffer, sizeof buffer, MF_BYPOSITION);
    std::string text = buffer;
    return text.substr(0, text.find('\t'));
}

const char* buttonName(int id)
{
    switch (id) {
    case IDOK: return "OK";
    case IDCANCEL: return "Cancel";
    case IDABORT: return "Abort";
    case IDRETRY: return "Retry";
    case IDIGNORE: return "Ignore";
    case IDYES: return "Yes";
    case IDNO: return "No";
    default: return nullptr;
    }
}

// How a key is written in Send's key language, Shift already applied to
// the character; empty for a key with no name there.
std::string keyText(uint8_t vk, bool shift)
{
    static const char* const kShiftedDigits = ")!@#$%^&*(";
    struct Punctuation {
        uint8_t vk;
        char plain, shifted;
    };
    static const Punctuation kPunctuation[] = {
        {VK_OEM_1, ';', ':'},      {VK_OEM_PLUS, '=', '+'}, {VK_OEM_COMMA, ',', '<'}, {VK_OEM_MINUS, '-', '_'},
        {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'},    {VK_OEM_3, '`', '~'},     {VK_OEM_4, '[', '{'},
        {VK_OEM_5, '\\', '|'},     {VK_OEM_6, ']', '}'},    {VK_OEM_7, '\'', '"'},
    };
    char c = 0;
    if (vk >= 'A' && vk <= 'Z')
        c = shift ? static_cast<char>(vk) : static_cast<char>(vk - 'A' + 'a');
    else if (vk >= '0' && vk <= '9')
        c = shift ? kShiftedDigits[vk - '0'] : static_cast<char>(vk);
    else if (vk == VK_SPACE)
        c = ' ';
    for (const Punctuation& p : kPunctuation)
        if (p.vk == vk)
            c = shift ? p.shifted : p.plain;
    if (c) {
        // The key language's own marks are typed in braces.
        if (std::string("+^%~(){}").find(c) != std::string::npos)
            return std::string("{") + c + "}";
        return std::string(1, c);
    }
    static const std::pair<uint8_t, const char*> kNamed[] = {
        {VK_RETURN, "ENTER"},  {VK_TAB, "TAB"},   {VK_ESCAPE, "ESC"},  {VK_BACK, "BACKSPACE"}, {VK_DELETE, "DELETE"},
        {VK_INSERT, "INSERT"}, {VK_LEFT, "LEFT"}, {VK_RIGHT, "RIGHT"}, {VK_UP, "UP"},          {VK_DOWN, "DOWN"},
        {VK_HOME, "HOME"},     {VK_END, "END"},   {VK_PRIOR, "PGUP"},  {VK_NEXT, "PGDN"},
    };
    for (auto& [key, name] : kNamed)
        if (key == vk)
            return std::string("{") + name + "}";
    if (vk >= VK_F1 && vk <= VK_F12)
        return "{F" + std::to_string(vk - VK_F1 + 1) + "}";
    return {};
}

}  // namespace

std::string luaQuoted(const std::string& text)
{
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\')
            out += '\\', out += static_cast<char>(c);
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c < 0x20 || c >= 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\%03u", c);
            out += escaped;
        } else
            out += static_cast<char>(c);
    }
    return out + "\"";
}

std::string SessionRecorder::windowName(HWND window) const
{
    std::string title = windowText(window);
    const auto* w = platform::user::UserSystem::of(machine_).windows().find(window);
    bool plain = title.find_first_of(";[]") == std::string::npos;
    // A dialog is named by its template too: the pages dialog and the
    // research dialog share their title.
    if (w && w->dialogTemplate && plain)
        return luaQuoted("[TITLE:" + title + "; DIALOG:" + std::to_string(w->dialogTemplate) + "]");
    if (!title.empty())
        return luaQuoted(title);
    return luaQuoted("[CLASS:" + windowClass(window) + "]");
}

std::string SessionRecorder::waitFor(HWND topLevel, const char* helper)
{
    std::string name = windowName(topLevel);
    // A new window of a name an earlier step used, the earlier one gone:
    // the replay waits for that one to close first, or it would act on it.
    auto it = lastOfName_.find(name);
    bool fresh = it != lastOfName_.end() && it->second != topLevel && !IsWindow(it->second);
    lastOfName_[name] = topLevel;
    return std::string(helper) + "(" + name + (fresh ? ", true" : "") + ")";
}

void SessionRecorder::finish()
{
    takeMenuChoice();
    flushKeys();
    press_.reset();
}

void SessionRecorder::addStep(std::string step) { steps_.push_back(std::move(step)); }

void SessionRecorder::flushKeys()
{
    if (!keys_.empty())
        keyParts_.push_back(luaQuoted(keys_));
    keys_.clear();
    if (keyParts_.empty())
        return;
    lastKeyStart_ = 0;
    std::string expression;
    for (const std::string& part : keyParts_)
        expression += (expression.empty() ? "" : " .. ") + part;
    keyParts_.clear();
    addStep(keysStep_ + "\n  Send(" + expression + ")");
}

bool SessionRecorder::secretField() const
{
    auto& user = platform::user::UserSystem::of(machine_);
    HWND focus = user.focus();
    if (!focus)
        return false;
    if (strcasecmp(windowClass(focus).c_str(), "edit") == 0 && (GetWindowLong(focus, GWL_STYLE) & ES_PASSWORD))
        return true;
    // The Logon dialog's logon ID: a credential, never written down.
    HWND top = user.windows().topLevelOf(focus);
    return windowText(top) == "Logon" && GetDlgCtrlID(focus) == kLogonIdControl;
}

std::optional<std::string> SessionRecorder::menuChoiceAt(POINT screen)
{
    const auto* display = machine_.madeService<platform::user::MenuDisplay>();
    if (!display)
        return std::nullopt;
    auto hit = display->hit(screen);
    if (!hit || hit->position < 0)
        return std::nullopt;
    const auto& popups = display->popups();
    HWND owner = popups[hit->level].owner;
    HMENU bar = GetMenu(owner);
    int barItem = display->barHighlight(owner);
    if (!bar || barItem < 0 || GetSubMenu(bar, barItem) != popups[0].menu)
        return std::nullopt;  // the system menu or a floating popup: no path of texts names it
    HMENU chosen = popups[hit->level].menu;
    if (GetSubMenu(chosen, hit->position))
        return std::nullopt;  // it opens a further popup: no choice yet
    UINT state = GetMenuState(chosen, static_cast<UINT>(hit->position), MF_BYPOSITION);
    if (state & (MF_GRAYED | MF_DISABLED))
        return std::nullopt;
    std::string step = "WinMenuSelectItem(" + waitFor(owner) + ", " + luaQuoted(menuText(bar, barItem));
    for (size_t level = 0; level < hit->level; ++level)
        step += ", " + luaQuoted(menuText(popups[level].menu, popups[level].highlight));
    return step + ", " + luaQuoted(menuText(chosen, hit->position)) + ")";
}

std::string SessionRecorder::clickStep(HWND target, POINT screen)
{
    auto& user = platform::user::UserSystem::of(machine_);
    HWND top = user.windows().topLevelOf(target);
    int id = target != top ? GetDlgCtrlID(target) : 0;
    // Named by its id when the replay's search by id finds this control.
    if (id != 0 && findControl(machine_, top, id) == target) {
        bool messageBox = windowClass(top) == "#32770" && GetDlgItem(top, kMessageTextId) != 0;
        if (messageBox && buttonName(id))
            return "MsgBoxAnswer(" + luaQuoted(buttonName(id)) + ", 60)";
        return "ControlClick(ready(" + waitFor(top) + ", " + std::to_string(id) + "), " + std::to_string(id) + ")";
    }
    POINT client = screen;
    ScreenToClient(top, &client);
    return "MouseClick(" + waitFor(top) + ", " + std::to_string(client.x) + ", " + std::to_string(client.y) + ")";
}

// The window a press at the point reaches: the deepest one there, handed on
// past those that let the mouse through, as the input queue does.
HWND SessionRecorder::pressTarget(POINT screen) const
{
    auto& user = platform::user::UserSystem::of(machine_);
    HWND target = user.windowFromPoint(screen);
    for (int hops = 0; target && hops < 32; ++hops) {
        LRESULT hit = SendMessage(target, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
        if (hit != HTTRANSPARENT)
            break;
        HWND beneath = user.windowBeneath(target, screen);
        if (!beneath)
            break;
        target = beneath;
    }
    return target;
}

void SessionRecorder::mousePressed(POINT screen)
{
    flushKeys();
    press_.reset();
    const auto* display = machine_.madeService<platform::user::MenuDisplay>();
    if (display && display->hit(screen))
        return;  // inside an open menu: the release decides
    auto& user = platform::user::UserSystem::of(machine_);
    HWND target = pressTarget(screen);
    if (!target)
        return;
    HWND top = user.windows().topLevelOf(target);
    LRESULT hit = SendMessage(top, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
    if (target == top && hit != HTCLIENT)
        return;  // the frame, the caption or the menu bar: what follows says what it was for
    press_ = Press{screen, target, clickStep(target, screen)};
}

void SessionRecorder::mouseReleased(POINT screen)
{
    takeMenuChoice();
    if (auto choice = menuChoiceAt(screen)) {
        // Keys that worked this menu before the mouse chose give way to the step.
        const auto* display = machine_.madeService<platform::user::MenuDisplay>();
        if (display && menuStart_ && menuLoop_ == display->loops())
            keys_.resize(std::min(*menuStart_, keys_.size()));
        menuStart_.reset();
        takenLoop_ = display ? display->loops() : 0;
        flushKeys();
        addStep(*choice);
        press_.reset();
        return;
    }
    if (!press_)
        return;
    if (pressTarget(screen) == press_->window || GetCapture() == press_->window)
        addStep(press_->step);
    press_.reset();
}

void SessionRecorder::takeMenuChoice()
{
    const auto* display = machine_.madeService<platform::user::MenuDisplay>();
    if (!display || !display->lastChoice() || display->lastChoice()->loop == takenLoop_)
        return;
    const auto& choice = *display->lastChoice();
    takenLoop_ = choice.loop;
    if (!menuStart_ || menuLoop_ != choice.loop || !IsWindow(choice.owner))
        return;  // a menu the recorder did not see the keys open: the keys stand
    keys_.resize(std::min(*menuStart_, keys_.size()));
    menuStart_.reset();
    flushKeys();
    std::string step = "WinMenuSelectItem(" + waitFor(choice.owner);
    for (const std::string& text : choice.path)
        step += ", " + luaQuoted(text);
    addStep(step + ")");
}

void SessionRecorder::key(const MappedKey& key, bool down)
{
    takeMenuChoice();
    switch (key.vk) {
    case VK_SHIFT: shift_ = down; return;
    case VK_CONTROL: control_ = down; return;
    case VK_MENU:
        if (down)
            keySinceAlt_ = false;
        else if (!keySinceAlt_)
            altAlone_ = true;
        alt_ = down;
        return;
    default: break;
    }
    if (!down)
        return;
    keySinceAlt_ = true;
    std::string text = keyText(key.vk, shift_ && !control_ && !alt_);
    if (text.empty())
        return;
    if (shift_ && !control_ && !alt_ && text.size() > 1 && text[0] == '{' && text.size() > 3)
        text = "+" + text;  // a named key with Shift ({+} itself is a character)
    if (control_ || alt_) {
        if (text.size() == 1 && text[0] >= 'A' && text[0] <= 'Z')
            text[0] = static_cast<char>(text[0] - 'A' + 'a');
        text = std::string(control_ ? "^" : "") + (alt_ ? "%" : "") + (shift_ ? "+" : "") + text;
    }
    HWND active = platform::user::UserSystem::of(machine_).active();
    if (active != keysWindow_ || (keys_.empty() && keyParts_.empty())) {
        flushKeys();
        // Named now: by the time the next step comes the window may be gone.
        keysStep_ = waitFor(active, "active");
    }
    keysWindow_ = active;
    // A menu loop that began since the last key: that key (or Alt alone)
    // opened it, and the keys from there on work the menu.
    const auto* display = machine_.madeService<platform::user::MenuDisplay>();
    if (display && display->looping() && display->loops() != menuLoop_) {
        menuLoop_ = display->loops();
        menuStart_ = altAlone_ ? keys_.size() : std::min(lastKeyStart_, keys_.size());
    }
    altAlone_ = false;
    lastKeyStart_ = keys_.size();
    // What is typed into a secret field becomes the script's argument.
    if (text.size() == 1 && !control_ && !alt_ && secretField()) {
        usesLogonId_ = true;
        if (!keys_.empty())
            keyParts_.push_back(luaQuoted(keys_));
        keys_.clear();
        if (keyParts_.empty() || keyParts_.back() != "logonId")
            keyParts_.push_back("logonId");
        return;
    }
    keys_ += text;
}

std::string SessionRecorder::script() const
{
    std::string out =
        "-- Recorded at the desktop by `tessaline desktop --record`; replay with\n"
        "-- `tessaline run` on a fresh machine. Every step waits for its window.\n\n" +
        std::string(usesLogonId_
                        ? "-- The logon ID typed at the desktop is not written down: give it as\n"
                          "-- the script's argument (tessaline run SCRIPT.lua LOGONID).\n"
                          "local logonId = arg[1] or error(\"give the logon ID as the script's argument\", 0)\n\n"
                        : "") +
        "-- The window a step acts on; `fresh`: a new one of the name, once\n"
        "-- the one an earlier step used has closed.\n"
        "local last = {}\n"
        "local function window(title, fresh)\n"
        "  if fresh and last[title] then WinWaitClose(last[title], nil, 60) end\n"
        "  local w = assert(WinWait(title, nil, 60), \"no window \" .. title)\n"
        "  last[title] = w\n"
        "  return w\n"
        "end\n"
        "local function active(title, fresh)\n"
        "  local w = window(title, fresh)\n"
        "  assert(WinWaitActive(w, nil, 60), \"not active: \" .. title)\n"
        "  return w\n"
        "end\n\n"
        "-- The control once it takes clicks (a dialog may enable it late).\n"
        "local function ready(w, id)\n"
        "  for _ = 1, 600 do\n"
        "    if ControlCommand(w, id, \"IsVisible\") and ControlCommand(w, id, \"IsEnabled\") then break end\n"
        "    Sleep(100)\n"
        "  end\n"
        "  return w\n"
        "end\n\n"
        "User(function()\n";
    for (const std::string& step : steps_)
        out += "  " + step + "\n";
    out += "end)\n"
           "-- Word answers its windows while the macro waits for the person to finish.\n"
           "while not UserDone() do Sleep(100) end\n";
    return out;
}

}  // namespace host
