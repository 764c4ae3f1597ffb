// The message loop of a modal dialog or message box, as an object.
//
// Each turn it first checks whether the dialog has ended (EndDialog, also
// when that happened during WM_INITDIALOG, before the dialog was ever
// shown) or is gone; it shows the dialog once the task's queue first goes
// empty; it passes every message to WH_MSGFILTER with its filter code
// before the dialog manager handles it; it never dispatches a message to a
// window that no longer exists. A WM_QUIT it takes ends the loop and is
// posted again, so the loop of the program around it ends too.
#pragma once

#include "platform/user/user_types.h"

namespace platform::user {

class ModalLoop {
public:
    ModalLoop(HWND dialog, int filterCode) : dialog_(dialog), filterCode_(filterCode) {}

    // The dialog's result: EndDialog's value; -1 when the dialog was
    // destroyed without ending; 0 after a WM_QUIT.
    int run();
    bool quitSeen() const { return quitSeen_; }

private:
    bool queueEmpty() const;
    void showOnce();

    HWND dialog_;
    int filterCode_;
    bool shown_ = false;
    bool idleTold_ = false;
    bool quitSeen_ = false;
};

}  // namespace platform::user
