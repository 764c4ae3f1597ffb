/*
 * Finds the library's single state and keeps track of the dialogs whose window procedure was
 * replaced. subclassDialog records the procedure a dialog had, callOriginalProcedure looks it up
 * for each message passed on, and restoreOriginalProcedures puts the remaining ones back. A
 * handler can free the library, so a state pointer must be fetched again after a message was sent.
 */
#include "dlgtrap/dlgtrap_state.h"

#include "dlgtrap/dlgtrap.h"

#include "platform/kernel/machine.h"
#include "platform/kernel/modules.h"
#include "platform/user/user.h"

namespace dlgtrap {

DlgtrapState* dlgtrapState()
{
    platform::Module* m = platform::Machine::current().modules().findByImage(&dlgtrapImage());
    return m && m->instance ? static_cast<DlgtrapState*>(m->instance.get()) : nullptr;
}

void subclassDialog(DlgtrapState& state, HWND dialog, WNDPROC procedure)
{
    auto before = reinterpret_cast<WNDPROC>(GetWindowLong(dialog, GWL_WNDPROC));
    if (!before)
        return;
    state.originalProcedure = before;
    // Caught twice (a macro's procedure put in again): the first procedure
    // saved is still the dialog's own.
    state.originalProcedures.try_emplace(dialog, before);
    // Lets FOLIOWNDPROC fill this window once more, even if an earlier catch already marked the
    // same handle.
    state.titleDelivered.erase(dialog);
    SetWindowLong(dialog, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
}

LRESULT callOriginalProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    DlgtrapState* state = dlgtrapState();
    WNDPROC original = nullptr;
    if (state)
        if (auto it = state->originalProcedures.find(dialog); it != state->originalProcedures.end())
            original = it->second;
    if (!original)
        return IsWindow(dialog) ? DefWindowProc(dialog, message, wParam, lParam) : 0;
    // `original` is a copy, so the call needs nothing from the map, which may change or vanish
    // while the handler runs.
    const LRESULT result = CallWindowProc(original, dialog, message, wParam, lParam);
    // The handler may have freed the library.
    if (message == WM_NCDESTROY && (state = dlgtrapState())) {
        state->originalProcedures.erase(dialog);
        state->titleDelivered.erase(dialog);
    }
    return result;
}

void restoreOriginalProcedures(DlgtrapState& state)
{
    for (auto& [dialog, original] : state.originalProcedures)
        if (IsWindow(dialog))
            SetWindowLong(dialog, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(original));
    state.originalProcedures.clear();
    state.titleDelivered.clear();
}

}  // namespace dlgtrap
