// The library's data segment: one copy for the whole system, made when the
// library is first loaded and gone at its last free.
#pragma once

#include "platform/kernel/image.h"
#include "platform/user/user_types.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace dlgtrap {

struct DlgtrapState : platform::ModuleInstance {
    // The catch of HOOKNEXTDIALOG.
    HHOOK hook = 0;
    WNDPROC subclassProcedure = nullptr;
    WNDPROC originalProcedure = nullptr;  // of the last dialog caught
    int16_t dialogCaught = 0;
    HWND dialogWindow = 0;
    HWND pendingWindow = 0;
    HTASK catchingTask = 0;  // woken when the dialog is caught

    // The fillers' texts, copied from the callers.
    std::string infobaseTitle;
    std::string downloadFile;

    // DHPAUSE's countdown, in timer ticks.
    int16_t pauseCount = 0;

    // Every caught dialog that still holds a replacement procedure, with
    // the procedure it had before: a later catch must not change where an
    // earlier dialog's messages go.
    std::map<HWND, WNDPROC> originalProcedures;
    // Dialogs that FOLIOWNDPROC has already filled (it acts once).
    std::set<HWND> titleDelivered;
};

// The state of the loaded library; null when it is not loaded.
DlgtrapState* dlgtrapState();

// Puts `procedure` into the dialog, keeping the procedure it had.
void subclassDialog(DlgtrapState& state, HWND dialog, WNDPROC procedure);
// Passes a message on to the dialog's own procedure (DefWindowProc when the
// library no longer knows it); after WM_NCDESTROY the dialog is forgotten.
LRESULT callOriginalProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Gives every dialog still holding a replacement procedure its own back
// (the library's exit).
void restoreOriginalProcedures(DlgtrapState& state);

}  // namespace dlgtrap
