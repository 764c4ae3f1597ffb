// HOOKNEXTDIALOG and its CBT hook.
#include "dlgtrap/dlgtrap.h"
#include "dlgtrap/dlgtrap_state.h"

#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/kernel/modules.h"
#include "platform/user/user.h"

using dlgtrap::DlgtrapState;
using dlgtrap::dlgtrapState;

namespace {

// The catch's hook, removed however the wait ends (also when the machine
// unwinds the task, or when the library went meanwhile).
class CatchHook {
public:
    explicit CatchHook(DlgtrapState& state)
        : hook_(SetWindowsHookEx(WH_CBT, &DLGTRAPPROC, platform::instanceHandleOf(dlgtrap::dlgtrapImage()), 0))
    {
        state.hook = hook_;
    }
    ~CatchHook()
    {
        if (hook_)
            UnhookWindowsHookEx(hook_);
        if (DlgtrapState* state = dlgtrapState(); state && state->hook == hook_) {
            state->hook = 0;
            state->pendingWindow = 0;
            state->catchingTask = 0;
        }
    }
    CatchHook(const CatchHook&) = delete;
    CatchHook& operator=(const CatchHook&) = delete;

    bool installed() const { return hook_ != 0; }

private:
    HHOOK hook_;
};

// A procedure to put into a dialog must be code the machine has: an export
// of a loaded module. Anything else (a number a macro made up) would run
// wild at the dialog's next message.
bool isKnownProcedure(WNDPROC procedure)
{
    const auto code = reinterpret_cast<FARPROC>(procedure);
    for (const platform::Module* module : platform::Machine::current().modules().loaded())
        if (module->image)
            for (const platform::Export& e : module->image->exports)
                if (e.proc == code)
                    return true;
    return false;
}

}  // namespace

extern "C" HWND HOOKNEXTDIALOG(WNDPROC procedure, HWND window, int16_t command)
{
    DlgtrapState* state = dlgtrapState();
    if (!state || state->hook || (procedure && !isKnownProcedure(procedure)))
        return 0;
    state->subclassProcedure = procedure;
    state->dialogCaught = 0;
    state->dialogWindow = 0;
    state->pendingWindow = 0;
    state->catchingTask = GetCurrentTask();
    CatchHook hook(*state);
    if (!hook.installed())
        return 0;

    if (window)
        SendMessage(window, WM_COMMAND, static_cast<WPARAM>(command), 0);

    // The state is looked up afresh after every message: a handler may
    // have freed the library.
    MSG msg;
    while ((state = dlgtrapState()) && !state->dialogCaught) {
        if (!GetMessage(&msg, 0, 0, 0)) {
            // The task is ending: its own loop must see the quit too.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    state = dlgtrapState();
    return state && state->dialogCaught ? state->dialogWindow : 0;
}

extern "C" LRESULT DLGTRAPPROC(int16_t code, WPARAM wParam, LPARAM)
{
    DlgtrapState* state = dlgtrapState();
    if (!state || code != HCBT_CREATEWND || state->dialogCaught)
        return 0;
    const HWND created = static_cast<HWND>(wParam);
    // A first window already gone cannot be the dialog being built now.
    if (!state->pendingWindow || !IsWindow(state->pendingWindow)) {
        state->pendingWindow = created;
        return 0;
    }
    state->dialogCaught = 1;
    state->dialogWindow = state->pendingWindow;
    state->pendingWindow = 0;
    if (state->subclassProcedure)
        dlgtrap::subclassDialog(*state, state->dialogWindow, state->subclassProcedure);
    // The catching task may sleep in GetMessage with nothing else to come.
    if (state->catchingTask)
        PostAppMessage(state->catchingTask, WM_NULL, 0, 0);
    return 0;
}
