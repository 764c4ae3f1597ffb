// Activation, focus and capture: one of each for the whole machine, as on
// Win16. When activation passes to another task's window, the windows of
// both tasks hear WM_ACTIVATEAPP.
#include "platform/kernel/machine.h"
#include "platform/user/user_system.h"
#include "platform/user/winuser_constants.h"

namespace platform::user {

// Returns the window that was active before, or 0 when the change is refused. Every message sent
// here may run code that destroys windows or activates another, so handles are looked up again
// before each use.
HWND UserSystem::setActive(HWND hwnd, bool byMouse)
{
    HWND old = active_;
    if (hwnd) {
        // A child cannot be active; its top-level window stands in for it.
        hwnd = windows_.topLevelOf(hwnd);
        if (!windows_.find(hwnd) || hwnd == windows_.desktopHandle())
            return 0;
    }
    if (hwnd == old)
        return old;
    if (hwnd) {
        CBTACTIVATESTRUCT cbt{static_cast<BOOL>(byMouse ? TRUE : FALSE), old};
        // A CBT hook refuses the activation by returning nonzero. Nothing has changed at this
        // point, so returning is enough.
        if (hooks_.call(WH_CBT, HCBT_ACTIVATE, hwnd, reinterpret_cast<LPARAM>(&cbt)) != 0)
            return 0;
        if (!windows_.find(hwnd))
            return 0;
    }
    auto minimized = [this](HWND h) -> WORD {
        const Window* w = windows_.find(h);
        return w && (w->style & WS_MINIMIZE) ? 1 : 0;
    };
    auto taskOf = [this](HWND h) -> HTASK {
        const Window* w = windows_.find(h);
        return w ? w->task : HTASK{0};
    };
    // Both tasks are noted before the first message goes out, as the old window may not survive
    // being told.
    HTASK oldTask = taskOf(old);
    HTASK newTask = taskOf(hwnd);
    if (old && windows_.find(old)) {
        send(old, WM_NCACTIVATE, FALSE, 0);
        send(old, WM_ACTIVATE, WA_INACTIVE, MAKELPARAM(hwnd, minimized(old)));
    }
    active_ = hwnd;
    if (oldTask != newTask) {
        auto tellTask = [this](HTASK task, BOOL on, HTASK other) {
            if (!task)
                return;
            // Works on a copy of the list, because a handler may open or close windows and so
            // change the original during the loop.
            for (HWND top : std::vector<HWND>(windows_.topLevel()))
                if (const Window* w = windows_.find(top); w && w->task == task)
                    send(top, WM_ACTIVATEAPP, static_cast<WPARAM>(on), static_cast<LPARAM>(other));
        };
        tellTask(oldTask, FALSE, newTask);
        tellTask(newTask, TRUE, oldTask);
    }
    // A handler may have activated another window meanwhile. That later change wins, and this
    // window is then not raised or told that it is active.
    if (hwnd && windows_.find(hwnd) && active_ == hwnd) {
        windows_.placeAtTop(hwnd);
        send(hwnd, WM_NCACTIVATE, TRUE, 0);
        send(hwnd, WM_ACTIVATE, byMouse ? WA_CLICKACTIVE : WA_ACTIVE, MAKELPARAM(old, minimized(hwnd)));
    }
    if (active_ == hwnd) {
        // The focus follows activation when the window's procedure left it
        // outside (DefWindowProc puts it on the window itself).
        bool focusInside = focus_ && windows_.topLevelOf(focus_) == hwnd;
        // With no active window there is no focus. A newly active window gets the focus unless it
        // is minimized; in that case a focus left in another window is taken away.
        if (!hwnd && focus_)
            setFocus(0);
        else if (hwnd && !focusInside && !minimized(hwnd))
            setFocus(hwnd);
        else if (hwnd && !focusInside && focus_)
            setFocus(0);
    }
    return old;
}

// Returns the window that had the focus on entry, or 0 if the change is refused. The top-level
// window of the new focus is activated first when it is not active already.
HWND UserSystem::setFocus(HWND hwnd)
{
    HWND old = focus_;
    if (hwnd == old)
        return old;
    if (hwnd) {
        if (!windows_.find(hwnd) || hwnd == windows_.desktopHandle())
            return 0;
        if (hooks_.call(WH_CBT, HCBT_SETFOCUS, hwnd, old) != 0)
            return 0;
        HWND top = windows_.topLevelOf(hwnd);
        if (top != active_) {
            setActive(top);
            // Activation may already have put the focus on this very window, and going on would
            // send its messages twice.
            if (focus_ == hwnd)
                return old;
        }
        if (!windows_.find(hwnd))
            return 0;
    }
    // Read again because activation can move the focus: WM_KILLFOCUS must go to the window that
    // has it now, while `old` stays the return value.
    HWND previous = focus_;
    focus_ = hwnd;
    if (previous && windows_.find(previous))
        send(previous, WM_KILLFOCUS, hwnd, 0);
    // Skipped when the WM_KILLFOCUS handler has moved the focus on or destroyed the window.
    if (hwnd && focus_ == hwnd && windows_.find(hwnd))
        send(hwnd, WM_SETFOCUS, previous, 0);
    return old;
}

HWND UserSystem::setCapture(HWND hwnd)
{
    HWND old = capture_;
    // A handle that names no window ends the capture.
    capture_ = windows_.find(hwnd) ? hwnd : HWND{0};
    return old;
}

void UserSystem::releaseCapture() { capture_ = 0; }

// Chooses a successor for a window that is going away: its owner if usable, else the first usable
// window in top-level order. Windows owned by the one leaving are passed over, as are hidden,
// disabled and dying ones.
void UserSystem::activateAnotherThan(HWND gone)
{
    const Window* g = windows_.find(gone);
    auto usable = [this, gone](HWND h) {
        const Window* w = windows_.find(h);
        return w && h != gone && !w->destroying && w->owner != gone && (w->style & WS_VISIBLE) &&
               !(w->style & WS_DISABLED);
    };
    HWND next = 0;
    if (g && g->owner && usable(g->owner))
        next = g->owner;
    if (!next)
        for (HWND h : windows_.topLevel())
            if (usable(h)) {
                next = h;
                break;
            }
    // If another window is active, it keeps the activation. With no candidate `next` is 0, and
    // setActive(0) leaves the machine without an active window or focus.
    if (active_ == gone)
        setActive(next);
}

}  // namespace platform::user
