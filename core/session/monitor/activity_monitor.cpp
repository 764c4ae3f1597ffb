#include "core/session/monitor/activity_monitor.h"

#include "core/session/progress_window.h"
#include "platform/kernel/modules.h"
#include "platform/user/user.h"

namespace core {

namespace {

constexpr const char kKeyHookExport[] = "QUIRAKEYHOOKPROC";
constexpr const char kMouseHookExport[] = "QUIRAMOUSEHOOKPROC";
constexpr const char kEscHookExport[] = "QUIRASTATKEYHOOKPROC";

constexpr WPARAM kEscKey = 27;
// Bit 31 of a keyboard hook's flags: the key is being released.
constexpr LPARAM kKeyReleaseFlag = static_cast<LPARAM>(0x80000000u);

HOOKPROC exportedHookProc(HINSTANCE module, const char* name)
{
    return reinterpret_cast<HOOKPROC>(GetProcAddress(module, name));
}

HHOOK installHook(HINSTANCE module, int type, const char* procName, HWND window)
{
    const HOOKPROC proc = exportedHookProc(module, procName);
    const HTASK task = window != 0 && IsWindow(window) ? GetWindowTask(window) : 0;
    if (!proc || task == 0)
        return 0;
    return SetWindowsHookEx(type, proc, module, task);
}

void unhook(HHOOK& hook)
{
    // A hook of a task that has ended is gone already; forgetting it is all
    // that is left to do.
    if (hook != 0)
        UnhookWindowsHookEx(hook);
    hook = 0;
}

void startAnimation(MonitorState& monitor)
{
    monitor.animating = true;
    monitor.clockTicks = 0;
}

// The busy icons blink while any of the monitor's hooks is installed.
void updateAnimation(MonitorState& monitor)
{
    monitor.animating = monitor.keyboardHook != 0 || monitor.mouseHook != 0 || monitor.escHook != 0;
}

}  // namespace

void installInputHooks(HINSTANCE module, MonitorState& monitor, SessionRecord& session)
{
    if (inputHooksInstalled(monitor) || session.dialogWindow == 0)
        return;
    monitor.keyboardHook = installHook(module, WH_KEYBOARD, kKeyHookExport, session.dialogWindow);
    monitor.mouseHook = installHook(module, WH_MOUSE, kMouseHookExport, session.dialogWindow);
    if (monitor.keyboardHook == 0 || monitor.mouseHook == 0) {
        // Half a block would leave the user typing into a task that ignores
        // the mouse, or the reverse: both or neither.
        removeInputHooks(monitor);
        return;
    }
    startAnimation(monitor);
}

void removeInputHooks(MonitorState& monitor)
{
    unhook(monitor.keyboardHook);
    unhook(monitor.mouseHook);
    updateAnimation(monitor);
}

bool inputHooksInstalled(const MonitorState& monitor) { return monitor.keyboardHook != 0 || monitor.mouseHook != 0; }

void installEscHook(HINSTANCE module, MonitorState& monitor, SessionRecord& session)
{
    if (monitor.escHook != 0 || session.progressWindow == 0)
        return;
    monitor.escHook = installHook(module, WH_KEYBOARD, kEscHookExport, session.progressWindow);
    if (monitor.escHook != 0)
        startAnimation(monitor);
}

void removeEscHook(MonitorState& monitor)
{
    unhook(monitor.escHook);
    updateAnimation(monitor);
}

}  // namespace core

extern "C" LRESULT QUIRAKEYHOOKPROC(int16_t code, WPARAM virtualKey, LPARAM keyFlags)
{
    if (code < 0)
        return CallNextHookEx(core::libraryState().monitor.keyboardHook, code, virtualKey, keyFlags);
    return 1;
}

extern "C" LRESULT QUIRAMOUSEHOOKPROC(int16_t code, WPARAM mouseMessage, LPARAM mouseHookStruct)
{
    if (code < 0)
        return CallNextHookEx(core::libraryState().monitor.mouseHook, code, mouseMessage, mouseHookStruct);
    SetCursor(LoadCursor(0, MAKEINTRESOURCE(IDC_WAIT)));
    return 1;
}

extern "C" LRESULT QUIRASTATKEYHOOKPROC(int16_t code, WPARAM virtualKey, LPARAM keyFlags)
{
    core::LibraryState& state = core::libraryState();
    if (code < 0)
        return CallNextHookEx(state.monitor.escHook, code, virtualKey, keyFlags);
    if (virtualKey != core::kEscKey)
        return 0;
    // One press is one Cancel: the release, and a look at the queue that
    // leaves the key in it, are swallowed without a second command.
    if (code == HC_ACTION && (keyFlags & core::kKeyReleaseFlag) == 0 && state.call.progressWindow != 0)
        PostMessage(state.call.progressWindow, WM_COMMAND, kProgressCancelButton, 0);
    return 1;
}
