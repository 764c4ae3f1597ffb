// The dialog manager's own records: one DialogInfo per dialog window,
// kept by the machine's DialogManager from creation to WM_NCDESTROY.
// Used by the dialog files only; other modules use dialog_api.h.
#pragma once

#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/dialogs/dialog_units.h"

#include <map>
#include <memory>
#include <string>

namespace platform {
class Machine;
}

namespace platform::user {

class UserSystem;

struct Window;

struct DialogInfo {
    HWND hwnd = 0;
    const Window* record = nullptr;  // to notice a window number reused by another window
    WORD templateId = 0;
    HFONT font = 0;
    bool ownsFont = false;  // made from the template's FONT; deleted with the dialog
    DialogUnits units;
    HWND savedFocus = 0;  // the control that gets the focus when the dialog is activated
    WORD defaultId = 0;
    bool hasDefaultId = false;
    bool modal = false;
    bool ended = false;
    int result = 0;
    HWND disabledOwner = 0;  // the owner a modal dialog disabled, until EndDialog enables it
};

class DialogManager {
public:
    explicit DialogManager(Machine& machine) : machine_(machine) {}

    DialogInfo& add(HWND hwnd);
    // The record of a live dialog window, or null.
    DialogInfo* find(HWND hwnd);
    void drop(HWND hwnd) { dialogs_.erase(hwnd); }

    void fail(const std::string& why);
    void clearError() { lastError_.clear(); }
    const std::string& lastError() const { return lastError_; }

private:
    Machine& machine_;
    std::map<HWND, std::unique_ptr<DialogInfo>> dialogs_;
    std::string lastError_;
};

DialogManager& dialogManager();

// The classes of the dialog manager, the standard controls and the MDI client, made with
// the window layer of each machine.
void registerPlatformClasses(UserSystem& system);

// "#32770", the class of dialogs made without a CLASS of their own.
void registerDialogClass(UserSystem& system);
constexpr const char* kDialogClassName = "#32770";

// Gives a control the focus as Tab does: an edit gets its text selected.
void focusControl(HWND dialog, HWND control);
// Where the focus goes when a dialog is activated: the control that had
// it, else the first tab stop.
void restoreDialogFocus(DialogInfo& info);

}  // namespace platform::user
