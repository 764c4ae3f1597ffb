// The scripted user's steps in dialogs, built on ScriptedUser: each acts
// as a person would, through the mouse and the keyboard, so limits,
// filters and notifications apply, and waits until its input was taken.
// A step on a hidden or disabled control fails with UserStepError naming
// the step and the control; so does a control, entry or button that is not
// there.
//
// The queries (texts, check states, list contents) ask the control itself;
// the question runs in the task that owns it while the user waits.
#pragma once

#include "platform/user/scripted_user.h"

#include <optional>
#include <string>
#include <vector>

namespace platform::user {

struct MessageBoxSeen {
    HWND box = 0;
    std::string caption;
    std::string text;
};

class DialogSteps {
public:
    explicit DialogSteps(ScriptedUser& user) : user_(user) {}

    // The control `id` among the window's descendants; fails when there is none.
    HWND control(HWND window, int id);

    // Clicks into the control, selects its whole text (Ctrl+Home,
    // Ctrl+Shift+End) and types `text` character by character; "" empties
    // it with Delete. A line break is typed as Ctrl+Enter.
    void typeInto(HWND window, int id, const std::string& text);
    // A click in the middle of the control.
    void click(HWND window, int id);
    // Clicks the box when its state differs from `checked`.
    void check(HWND window, int id, bool checked);
    // Chooses the first entry that begins with `prefix`, as the list finds
    // it (LB_FINDSTRING, CB_FINDSTRING): a click on it, opening a combo
    // box's list first. In a multiple-selection list a click toggles, so an
    // entry already selected is left as it is. Returns its position.
    int chooseEntry(HWND window, int id, const std::string& prefix);
    // The same by position (0-based).
    void chooseIndex(HWND window, int id, int index);
    // Moves the focus to the control as Tab would.
    void focus(HWND window, int id);

    // Waits for the next message box, presses the button (an id or a name:
    // "OK", "Cancel", "Yes", "No", "Abort", "Retry", "Ignore") and waits
    // until the box has closed.
    MessageBoxSeen answerMessageBox(const std::string& button, uint32_t timeoutMs = kDefaultWaitMs);
    MessageBoxSeen answerMessageBox(int buttonId, uint32_t timeoutMs = kDefaultWaitMs);
    // Waits for an Open or Save As dialog, types the name into its file
    // name field (1152) and presses OK. Returns the dialog.
    HWND enterFileName(const std::string& name, uint32_t timeoutMs = kDefaultWaitMs);

    // Queries.
    std::string text(HWND window, int id);
    bool isVisible(HWND window, int id);
    bool isEnabled(HWND window, int id);
    int checkState(HWND window, int id);
    std::vector<std::string> entries(HWND window, int id);
    // The selected entry's text ("" when none); the selected entries of a
    // multiple-selection list.
    std::string selection(HWND window, int id);
    std::vector<std::string> selectedEntries(HWND window, int id);
    int findEntry(HWND window, int id, const std::string& prefix);
    int lineCount(HWND window, int id);
    std::string line(HWND window, int id, int lineIndex);
    // The id of the control that has the focus inside the window, 0 for none.
    int focusedControl(HWND window);

private:
    enum class Kind { List, Combo, Other };
    Kind kindOf(HWND control);
    void clickEntry(HWND control, int index);
    MessageBoxSeen pressBoxButton(int id, const std::string& name, uint32_t timeoutMs);

    ScriptedUser& user_;
};

// A button's id from its name in a message box ("Yes" -> IDYES), 0 when the
// name is unknown; a number is taken as it is.
int messageBoxButtonId(const std::string& name);

}  // namespace platform::user
