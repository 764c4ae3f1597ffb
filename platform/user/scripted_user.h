// The scripted user: tests, demos and the Lua host act as a person through
// this engine. A user is a task of its own (startUser), so each step runs
// when the machine gives the user its turn and a modal dialog is answered
// while the call that opened it waits. A step posts its input as real input
// (it passes the hooks, moves the focus, reaches the window through its
// task's message loop) and waits until the input has been taken; handlers
// run in the task that owns the window, never on the user's stack.
//
// A step fails with UserStepError naming the step and listing the open
// windows: a wait that runs out of virtual time, a click on a hidden or
// disabled window, keys with nowhere to go, input nobody takes.
//
// The steps also work from any other task (a macro); a wait there runs the
// machine until the condition holds.
//
// The dialog-level steps (typing into control n, choosing list entries,
// pressing a message box's button, entering a file name in the Save As
// dialog) are in dialogs/dialog_steps.h; they build on clickControl, send
// and waitWindow.
#pragma once

#include "platform/user/key_language.h"
#include "platform/user/user_types.h"
#include "platform/user/window_query.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
class Machine;
class Task;
}  // namespace platform

namespace platform::user {

constexpr uint32_t kDefaultWaitMs = 30000;
// How long a step waits for its input to be taken before it fails.
constexpr uint32_t kInputTakenTimeoutMs = 30000;

struct UserStepError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class MouseButton { Left, Right };

class ScriptedUser {
public:
    explicit ScriptedUser(Machine& machine) : machine_(machine) {}

    // Waits until a matching window exists (visible, unless the query
    // includes hidden ones); returns it.
    HWND waitWindow(const WindowQuery& query, uint32_t timeoutMs = kDefaultWaitMs);
    HWND waitActive(const WindowQuery& query, uint32_t timeoutMs = kDefaultWaitMs);
    void waitClose(const WindowQuery& query, uint32_t timeoutMs = kDefaultWaitMs);
    bool exists(const WindowQuery& query) const;
    HWND find(const WindowQuery& query) const;

    // A click at client coordinates of a window.
    void click(HWND window, int x, int y, MouseButton button = MouseButton::Left);
    void doubleClick(HWND window, int x, int y);
    // A click at a point of the window's frame or caption, in window coordinates.
    void clickFrame(HWND window, int x, int y, bool twice = false);
    // A click in the middle of the parent's child control `id`.
    void clickControl(HWND parent, int id);
    // Keys in the key language, to whatever has the focus.
    void send(const std::string& keys);
    // Characters typed literally.
    void type(const std::string& text);
    // Waits `ms` of virtual time while the others run.
    void sleep(uint32_t ms);

    // The step running now, for reports.
    const std::string& step() const { return step_; }

    // Building blocks for further steps (typing into a control, choosing a
    // list entry, answering a message box):
    void beginStep(std::string description) { step_ = std::move(description); }
    [[noreturn]] void fail(const std::string& why) const;
    // Fails unless the window exists, is visible and it and its ancestors are enabled.
    void requireClickable(HWND window) const;
    // Posts the strokes as input and waits until they have been taken.
    void keys(const std::vector<KeyStroke>& strokes);
    // Presses and releases a button `presses` times at a screen point.
    void mouseAt(POINT screen, UINT down, UINT up, int presses);
    // Waits until `ready` holds or `timeoutMs` of virtual time pass; false
    // on the time-out. A task that owns windows keeps dispatching its
    // messages meanwhile, so a step may act on the caller's own windows.
    bool waitUntil(const std::function<bool()>& ready, uint32_t timeoutMs);

private:
    void waitTaken(uint64_t serial);

    Machine& machine_;
    std::string step_;
};

// Starts `fn` as a user: a task of its own. An exception from a step ends
// the run as the task's failure, with the step's message.
Task& startUser(Machine& machine, std::function<void(ScriptedUser&)> fn, const std::string& name = "user");
// Keeps the calling task's messages flowing until every one of `tasks`
// (users, say) has ended: what a test does before it judges their work.
void pumpUntilEnded(const std::vector<HTASK>& tasks);

}  // namespace platform::user
