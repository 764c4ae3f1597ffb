/*
 * Plays the part of a person at the machine: each step names itself, checks that its window can
 * take input, injects raw mouse or key events and waits until the last one has been taken. Every
 * wait goes through waitUntil, which lets other tasks run and measures virtual time. Failures go
 * through fail, which quotes the current step, so a step must set step_ before its first check.
 * startUser gives such a user a task of its own, and pumpUntilEnded keeps the caller's messages
 * moving meanwhile.
 */
#include "platform/user/scripted_user.h"

#include "platform/kernel/machine.h"
#include "platform/kernel/tasks_api.h"
#include "platform/user/message_api.h"
#include "platform/user/user_system.h"
#include "platform/user/winuser_constants.h"

namespace platform::user {

namespace {

// Also serves handles whose window no longer exists, so a failure report can always name its
// target.
std::string windowName(Machine& m, HWND h)
{
    const Window* w = UserSystem::of(m).windows().find(h);
    if (!w)
        return "window " + std::to_string(h) + " (gone)";
    return "window " + std::to_string(h) + " [" + (w->cls ? w->cls->name : "?") + "] \"" + w->text + "\"";
}

}  // namespace

void ScriptedUser::fail(const std::string& why) const
{
    throw UserStepError("step " + step_ + " failed: " + why + "\n" + UserSystem::of(machine_).describeWindows());
}

bool ScriptedUser::waitUntil(const std::function<bool()>& ready, uint32_t timeoutMs)
{
    UserSystem& s = UserSystem::of(machine_);
    Task* self = Task::current();
    uint64_t deadline = machine_.clock().elapsed() + timeoutMs;
    // Decided once, on entry: windows the task creates while it waits do not change the way it
    // waits.
    bool ownsWindows = false;
    for (HWND h : s.windows().all())
        if (const Window* w = s.windows().find(h); w && self && w->task == self->handle())
            ownsWindows = true;
    // A task without windows has no messages to serve and can simply sleep in the scheduler. The
    // condition is tested again afterwards, because the wait also ends at the deadline.
    if (!ownsWindows) {
        machine_.scheduler().wait(TaskState::Event, step_, ready, deadline);
        return ready();
    }
    while (!ready() && machine_.clock().elapsed() < deadline) {
        MSG msg;
        // PM_NOYIELD keeps the peek from giving up the turn, so this task yields only in the wait
        // below. After each dispatched message the condition and the deadline are tested anew.
        if (PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
            continue;
        }
        uint64_t stuck = s.inputSignature();
        // Sleeps until the condition holds, a message arrives or time runs out. `self` cannot be
        // null here, since ownsWindows is set only for a current task.
        machine_.scheduler().wait(
            TaskState::Message, step_, [&] { return ready() || s.hasMessage(*self, 0, 0, 0, stuck); }, deadline);
    }
    return ready();
}

HWND ScriptedUser::find(const WindowQuery& query) const { return findWindow(machine_, query); }
bool ScriptedUser::exists(const WindowQuery& query) const { return find(query) != 0; }

HWND ScriptedUser::waitWindow(const WindowQuery& query, uint32_t timeoutMs)
{
    step_ = "wait for " + query.describe();
    if (!waitUntil([&] { return find(query) != 0; }, timeoutMs))
        fail("no such window within " + std::to_string(timeoutMs) + " ms");
    // The wait reports only success, so the window is looked up again; no other task runs in
    // between.
    return find(query);
}

// Works on a copy of the query, so the caller's own does not gain the demand to be active.
HWND ScriptedUser::waitActive(const WindowQuery& queryIn, uint32_t timeoutMs)
{
    WindowQuery query = queryIn;
    query.active = true;
    return waitWindow(query, timeoutMs);
}

// Succeeds at once if nothing matches at the start, so a window that has yet to open must be
// awaited first.
void ScriptedUser::waitClose(const WindowQuery& query, uint32_t timeoutMs)
{
    step_ = "wait for " + query.describe() + " to close";
    if (!waitUntil([&] { return find(query) == 0; }, timeoutMs))
        fail("the window is still open after " + std::to_string(timeoutMs) + " ms");
}

void ScriptedUser::sleep(uint32_t ms)
{
    step_ = "sleep " + std::to_string(ms) + " ms";
    // The condition never holds, so the time-out is the normal end and its result is ignored. The
    // caller's own messages are still dispatched.
    waitUntil([] { return false; }, ms);
}

void ScriptedUser::requireClickable(HWND window) const
{
    UserSystem& s = UserSystem::of(machine_);
    if (!s.windows().find(window) || window == s.windows().desktopHandle())
        fail("there is no " + windowName(machine_, window));
    if (!s.windows().isVisible(window))
        fail(windowName(machine_, window) + " is hidden");
    // Climbs from the window to its top-level ancestor, because a disabled parent keeps its
    // children from input too. The message tells which of the two cases it was.
    for (HWND h = window; h;) {
        const Window* w = s.windows().find(h);
        if (!w)
            break;
        if (w->style & WS_DISABLED)
            fail(windowName(machine_, window) + (h == window ? " is disabled" : " is inside a disabled window"));
        h = w->parent;
    }
}

void ScriptedUser::waitTaken(uint64_t serial)
{
    UserSystem& s = UserSystem::of(machine_);
    if (!waitUntil([&] { return s.inputTaken(serial); }, kInputTakenTimeoutMs))
        fail("the input was not taken within " + std::to_string(kInputTakenTimeoutMs) + " ms");
}

void ScriptedUser::mouseAt(POINT screen, UINT down, UINT up, int presses)
{
    UserSystem& s = UserSystem::of(machine_);
    uint64_t last = 0;
    POINT at = s.cursorPos();
    // No move is injected if the pointer is already there.
    if (at.x != screen.x || at.y != screen.y) {
        // The pointer travels to the place first, as a hand moves the mouse.
        RawInput move;
        move.kind = RawInput::Kind::Mouse;
        move.mouseMessage = WM_MOUSEMOVE;
        move.pt = screen;
        last = s.inject(move);
    }
    // Two presses give down, up, down, up, all at the same point, as a double-click needs.
    for (int i = 0; i < presses; ++i)
        for (UINT message : {down, up}) {
            RawInput e;
            e.kind = RawInput::Kind::Mouse;
            e.mouseMessage = message;
            e.pt = screen;
            last = s.inject(e);
        }
    waitTaken(last);
}

void ScriptedUser::click(HWND window, int x, int y, MouseButton button)
{
    step_ = "click at " + std::to_string(x) + "," + std::to_string(y) + " in " + windowName(machine_, window);
    requireClickable(window);
    UserSystem& s = UserSystem::of(machine_);
    // requireClickable has thrown if the window is missing, so the lookup can be dereferenced.
    // With the client area at (104,142), the point (10,5) becomes (114,147) on the screen.
    RECT c = s.clientRectScreen(*s.windows().find(window));
    POINT p{static_cast<int16_t>(c.left + x), static_cast<int16_t>(c.top + y)};
    bool left = button == MouseButton::Left;
    mouseAt(p, left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN, left ? WM_LBUTTONUP : WM_RBUTTONUP, 1);
}

void ScriptedUser::doubleClick(HWND window, int x, int y)
{
    step_ = "double-click at " + std::to_string(x) + "," + std::to_string(y) + " in " + windowName(machine_, window);
    requireClickable(window);
    UserSystem& s = UserSystem::of(machine_);
    RECT c = s.clientRectScreen(*s.windows().find(window));
    POINT p{static_cast<int16_t>(c.left + x), static_cast<int16_t>(c.top + y)};
    mouseAt(p, WM_LBUTTONDOWN, WM_LBUTTONUP, 2);
}

void ScriptedUser::clickFrame(HWND window, int x, int y, bool twice)
{
    step_ = std::string(twice ? "double-click" : "click") + " at " + std::to_string(x) + "," + std::to_string(y) +
            " of the frame of " + windowName(machine_, window);
    requireClickable(window);
    UserSystem& s = UserSystem::of(machine_);
    const Window* w = s.windows().find(window);
    RECT r = w->rect;
    // A child's rectangle is relative to its parent's client area and must be shifted to the
    // screen. A child at left 10 in a client area at 104, clicked at x 3, gives 117.
    if (w->parent) {
        RECT pc = s.clientRectScreen(*s.windows().find(w->parent));
        r.left = static_cast<int16_t>(r.left + pc.left);
        r.top = static_cast<int16_t>(r.top + pc.top);
    }
    POINT p{static_cast<int16_t>(r.left + x), static_cast<int16_t>(r.top + y)};
    mouseAt(p, WM_LBUTTONDOWN, WM_LBUTTONUP, twice ? 2 : 1);
}

void ScriptedUser::clickControl(HWND parent, int id)
{
    step_ = "click control " + std::to_string(id) + " of " + windowName(machine_, parent);
    UserSystem& s = UserSystem::of(machine_);
    const Window* p = s.windows().find(parent);
    if (!p)
        fail("there is no " + windowName(machine_, parent));
    HWND control = 0;
    // Searches all windows, so a control nested deeper counts as well: a button in a group box is
    // found through the group's parent. If several share the id, the first one listed wins.
    for (HWND c : s.windows().all())
        if (const Window* w = s.windows().find(c); w && w->parent && w->id == id) {
            for (const Window* up = w; up; up = up->parent ? s.windows().find(up->parent) : nullptr)
                if (up->parent == parent) {
                    control = c;
                    break;
                }
            if (control)
                break;
        }
    if (!control)
        fail(windowName(machine_, parent) + " has no control " + std::to_string(id));
    requireClickable(control);
    RECT c = s.clientRectScreen(*s.windows().find(control));
    POINT pt{static_cast<int16_t>((c.left + c.right) / 2), static_cast<int16_t>((c.top + c.bottom) / 2)};
    mouseAt(pt, WM_LBUTTONDOWN, WM_LBUTTONUP, 1);
}

void ScriptedUser::keys(const std::vector<KeyStroke>& strokes)
{
    UserSystem& s = UserSystem::of(machine_);
    // The active window stands in when nothing has the focus. While a journal is playing, neither
    // a missing target nor a hidden or disabled one stops the step.
    HWND target = s.focus() ? s.focus() : s.active();
    if (!target && !s.hooks().journalPlaying())
        fail("no window has the focus");
    if (target && !s.hooks().journalPlaying()) {
        if (!s.windows().isVisible(target))
            fail("the focus is on hidden " + windowName(machine_, target));
        if (!s.windows().isEnabled(target))
            fail("the focus is on disabled " + windowName(machine_, target));
    }
    uint64_t last = 0;
    for (auto& k : strokes) {
        RawInput e;
        // A virtual key of 0 marks a plain character, which has no separate press and release.
        if (k.vk == 0) {
            e.kind = RawInput::Kind::Character;
            e.character = k.character;
        } else {
            e.kind = RawInput::Kind::Key;
            e.vk = k.vk;
            e.up = k.up;
        }
        last = s.inject(e);
    }
    // An empty list injects nothing, so there is nothing to wait for.
    if (last)
        waitTaken(last);
}

void ScriptedUser::send(const std::string& text)
{
    step_ = "send keys \"" + text + "\"";
    std::vector<KeyStroke> strokes;
    // The text is parsed in full before anything is injected, so a mistake in it sends no keys at
    // all. The parser's error is turned into a failure of this step.
    try {
        strokes = parseKeys(text);
    } catch (const KeyLanguageError& e) {
        fail(e.what());
    }
    keys(strokes);
}

void ScriptedUser::type(const std::string& text)
{
    step_ = "type \"" + text + "\"";
    keys(strokesForText(text));
}

Task& startUser(Machine& machine, std::function<void(ScriptedUser&)> fn, const std::string& name)
{
    // The function is moved into the task, but the machine is held by reference and must outlive
    // it. The user object lives on the new task's stack.
    return machine.startTask(name, [&machine, fn = std::move(fn)] {
        ScriptedUser user(machine);
        fn(user);
    });
}

// Has no time limit: it returns only when none of the tasks is left, at once for an empty list.
void pumpUntilEnded(const std::vector<HTASK>& tasks)
{
    auto alive = [&tasks] {
        for (HTASK t : tasks)
            if (IsTask(t))
                return true;
        return false;
    };
    while (alive()) {
        MSG msg;
        // Unlike the peek in waitUntil, this one may yield, and that is what gives the awaited
        // tasks their turns.
        if (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
}

}  // namespace platform::user
