// Turns what a person does at the desktop into a Lua script for
// `tessaline run`, at the level a person thinks: a click on a control is
// ControlClick(window, id) (MsgBoxAnswer in a message box), a choice from a
// menu bar made with the mouse or the keys is WinMenuSelectItem(window,
// item, ...),
// typing is Send(keys) to the window that was active; a click that names
// no control is MouseClick(window, x, y). Windows are named by their
// titles (by class when untitled), and every step first waits for its
// window, so the replay keeps pace with the programs as the person did.
//
// What is typed into a password edit or the Logon dialog's logon ID is not
// written down: the script takes the logon ID as its argument.
//
// The recorder looks at the machine when each event arrives, before the
// machine has seen it, from the desktop's own task.
#pragma once

#include "host/desktop/key_mapping.h"

#include "platform/user/user_types.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Machine;
}

namespace host {

class SessionRecorder {
public:
    explicit SessionRecorder(platform::Machine& machine) : machine_(machine) {}

    void mousePressed(POINT screen);
    void mouseReleased(POINT screen);
    void key(const MappedKey& key, bool down);

    // Ends what is pending (keys typed since the last step).
    void finish();
    // The whole script so far.
    std::string script() const;

private:
    struct Press {
        POINT at{};
        HWND window = 0;   // the window under the press
        std::string step;  // the step a release on the same window makes
    };

    void addStep(std::string step);
    void flushKeys();
    // A command chosen from a menu bar by the keys: the menu step in place
    // of the keys that worked the menu.
    void takeMenuChoice();
    // The focus is a password edit or the Logon dialog's logon ID.
    bool secretField() const;
    std::string windowName(HWND window) const;
    // The script's wait for the window (helper "window" or "active").
    std::string waitFor(HWND topLevel, const char* helper = "window");
    std::optional<std::string> menuChoiceAt(POINT screen);
    std::string clickStep(HWND target, POINT screen);
    HWND pressTarget(POINT screen) const;

    platform::Machine& machine_;
    std::vector<std::string> steps_;
    std::map<std::string, HWND> lastOfName_;  // the window each name last stood for
    std::optional<Press> press_;
    std::string keys_;                   // typed, not yet a step
    std::vector<std::string> keyParts_;  // Lua expressions before keys_ (quoted keys, logonId)
    bool usesLogonId_ = false;
    // Menus worked with the keys: where in keys_ the keys of the loop
    // `menuLoop_` began, and the last loop whose choice became a step.
    std::optional<size_t> menuStart_;
    uint64_t menuLoop_ = 0;
    uint64_t takenLoop_ = 0;
    size_t lastKeyStart_ = 0;
    bool keySinceAlt_ = false, altAlone_ = false;
    HWND keysWindow_ = 0;   // the window they went to
    std::string keysStep_;  // the wait for that window
    bool shift_ = false, control_ = false, alt_ = false;
};

// A Lua string literal for `text`.
std::string luaQuoted(const std::string& text);

}  // namespace host
