// The window layer of one machine: windows and classes, the per-task
// message queues, timers, hooks, the system input queue, activation, focus
// and capture, the clipboard, menus and cursors. The Win16 functions find it
// through UserSystem::current(); the rest of the platform (the dialog
// manager, the drawing layer, the scripted user) uses it directly.
//
// Traps:
// - A window procedure always runs in the task that owns the window. A
//   message sent to another task's window runs there while the sender waits
//   (Scheduler::callIn), so the sender's own windows still answer messages
//   sent back to it meanwhile.
// - Input is one queue for the whole machine, as on Win16: the event at its
//   head goes to the task that owns the focus window (keys) or the window
//   under the mouse (or the capture), and is decided when that task asks
//   for a message, so typed-ahead keys follow the focus as it moves.
// - A mouse event goes to the task of the deepest window under the point;
//   when that task takes it, a window answering HTTRANSPARENT to the hit
//   test hands it on to the window beneath (windowBeneath), but only to one
//   of the same task: over another task's window the click is lost.
// - While a journal playback hook is installed it is the only source of
//   input; injected input waits behind it.
// - When a task ends its windows are destroyed (with their messages), then
//   its hooks and timers go, and the clipboard is closed if it had it open.
//   While the machine is being stopped the records go silently.
#pragma once

#include "platform/user/geometry.h"
#include "platform/user/hooks.h"
#include "platform/user/menus.h"
#include "platform/user/timers.h"
#include "platform/user/window_table.h"

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace platform {
class Machine;
class Task;
}  // namespace platform

namespace platform::user {

// A task's message queue (Task::data).
struct TaskQueue {
    std::deque<MSG> posted;
    bool quit = false;
    int quitCode = 0;
    int inSend = 0;  // > 0 while a message sent by another task runs
};

// One event of the machine's input queue.
struct RawInput {
    enum class Kind { Key, Mouse, Character };
    Kind kind = Kind::Key;
    BYTE vk = 0;
    BYTE scan = 0;
    bool up = false;
    bool extended = false;
    UINT mouseMessage = 0;    // WM_LBUTTONDOWN... in client terms
    POINT pt{};               // screen position of a mouse event
    char character = 0;       // a character typed without a key of its own
    UINT journalMessage = 0;  // the message a journal event named (0: injected)
    uint64_t serial = 0;
};

struct JournalState {
    bool cached = false;
    EVENTMSG event{};
    uint64_t playableAt = 0;  // clock elapsed()
    bool delayed = false;     // the hook asked for a delay; ask again when it has passed
};

struct ClipboardState {
    bool open = false;
    HWND openWindow = 0;
    HTASK openTask = 0;
    HWND owner = 0;
    std::map<UINT, HGLOBAL> data;  // by format; 0 = promised but not rendered
};

class UserSystem {
public:
    explicit UserSystem(Machine& machine);
    ~UserSystem();
    UserSystem(const UserSystem&) = delete;
    UserSystem& operator=(const UserSystem&) = delete;

    // The window layer of the running task's machine.
    static UserSystem& current();
    static UserSystem& of(Machine& machine);

    Machine& machine() { return machine_; }
    WindowTable& windows() { return windows_; }
    HookTable& hooks() { return hooks_; }
    TimerTable& timers() { return timers_; }
    MenuTable& menus() { return menus_; }

    // ---- messages
    // SendMessage: runs the window procedure in the owner's task; 0 for a
    // window that does not exist.
    LRESULT send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Calls the procedure of a window of the current task.
    LRESULT callProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    bool post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    bool postToTask(HTASK task, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    TaskQueue* queueOf(HTASK task);
    // A task's own queue. The last one asked for is kept at hand, since a
    // pump inside a long computation asks for its queue after every step.
    TaskQueue& queueOfTask(Task& task)
    {
        if (queueOwner_ != &task)
            cacheQueueOf(task);
        return *ownersQueue_;
    }
    // True when surely no source could give `task` any message: its queue
    // is the one at hand and holds nothing posted and no quit, and the
    // machine has no input, no timer, no hook and no window. False says
    // only "walk the sources". Calls nothing, for a pump's quick answer.
    bool nothingQueuedFor(const Task& task) const
    {
        return queueOwner_ == &task && ownersQueue_->posted.empty() && !ownersQueue_->quit && input_.empty() &&
               timers_.empty() && windows_.onlyDesktop() && hooks_.empty();
    }

    // Whether `task` has a message for GetMessage (posted, quit, input,
    // paint or a due timer) within the filter. Has no side effects that run
    // program code, so the scheduler may ask it at any time.
    // `skipInputAt`: input is left out while inputSignature() still has this
    // value (the caller just failed to take it, e.g. for its filter).
    bool hasMessage(Task& task, HWND filter, UINT first, UINT last, std::optional<uint64_t> skipInputAt = std::nullopt);
    // Changes whenever what the input queue could give anyone changes.
    uint64_t inputSignature() const;
    // Takes (or, without PM_REMOVE, copies) the next message in Win16's
    // order: posted, quit, input, paint, timer. Input passes the hooks here.
    bool takeMessage(Task& task, MSG& out, HWND filter, UINT first, UINT last, UINT flags);

    // ---- input
    uint64_t inject(RawInput event);  // returns its serial
    // True once every event up to `serial` has been taken or dropped.
    bool inputTaken(uint64_t serial) const;
    bool keyDown(BYTE vk) const { return (keyState_[vk] & 0x80) != 0; }
    int16_t keyState(BYTE vk) const;
    int16_t asyncKeyState(BYTE vk) const;
    POINT cursorPos() const { return cursorPos_; }
    void setCursorPos(POINT p) { cursorPos_ = p; }
    // Tells the journal playback hook that a system-modal window came up or went.
    void systemModalChanged(bool on);

    // ---- activation, focus, capture (one each for the whole machine)
    HWND active() const { return active_; }
    HWND focus() const { return focus_; }
    HWND capture() const { return capture_; }
    HWND setActive(HWND hwnd, bool byMouse = false);
    HWND setFocus(HWND hwnd);
    HWND setCapture(HWND hwnd);
    void releaseCapture();
    // After `gone` was hidden or is being destroyed: the next window to activate.
    void activateAnotherThan(HWND gone);

    // ---- windows
    HWND create(const CREATESTRUCT& cs, DWORD exStyle);
    bool destroy(HWND hwnd);
    bool show(HWND hwnd, int command);
    // Moves and sizes a window (parent client coordinates for a child).
    void place(HWND hwnd, int x, int y, int cx, int cy, UINT swpFlags, HWND insertAfter = 0);
    RECT clientRectScreen(const Window& w) const;
    FrameShape shapeOf(const Window& w) const;
    // The deepest visible, enabled window under a screen point (0: none).
    HWND windowFromPoint(POINT screen) const;
    // Where the mouse goes on when `covering` lets it through (HTTRANSPARENT):
    // the deepest window at the point in the next visible sibling beneath it
    // that holds the point (its parent when that sibling is disabled), else
    // its parent; 0 beneath a top-level window with none below it.
    HWND windowBeneath(HWND covering, POINT screen) const;
    // A window's rectangle on the screen.
    RECT windowRectScreen(const Window& w) const;
    void invalidate(HWND hwnd, bool erase);

    // ---- clipboard, cursors
    ClipboardState& clipboard() { return clipboard_; }
    HCURSOR cursor() const { return cursor_; }
    HCURSOR setCursor(HCURSOR c);
    HCURSOR systemCursor(WORD id);  // 0 for an unknown id
    HICON systemIcon(WORD id);
    std::string cursorName(HCURSOR c) const;

    // The open windows, for failure messages and the deadlock report.
    std::string describeWindows() const;

private:
    void cacheQueueOf(Task& task);
    void taskEnded(Task& task);
    void destroyTree(HWND hwnd);
    void dropWindowRecord(HWND hwnd);
    HTASK inputTarget(const RawInput& e, HWND* window) const;
    // The deepest visible, enabled window at the point from `start` down.
    HWND deepestWindowAt(HWND start, POINT screen) const;
    bool takeInput(Task& task, MSG& out, HWND filter, UINT first, UINT last, UINT flags);
    // The first visible window of `self` (within the filter) waiting for
    // its WM_PAINT, or 0.
    HWND paintTarget(HTASK self, HWND filter);
    bool takeJournalInput(Task& task, MSG& out, HWND filter, UINT first, UINT last, UINT flags);
    HTASK journalFetcher() const;
    void dropUntargetedInput();
    // Turns an input event into its message for the task; false to drop it.
    enum class Delivery { Deliver, Drop, Leave };
    Delivery prepare(const RawInput& e, Task& task, MSG& out, HWND filter, UINT first, UINT last, bool remove);
    void noteKey(const RawInput& e);
    bool crossTaskSendAllowed() const;

    Machine& machine_;
    WindowTable windows_;
    HookTable hooks_;
    TimerTable timers_;
    MenuTable menus_;
    std::deque<RawInput> input_;
    uint64_t nextSerial_ = 1;
    JournalState journal_;
    std::array<BYTE, 256> keyState_{};
    std::array<BYTE, 256> asyncState_{};
    bool keySinceAlt_ = false;
    POINT cursorPos_{kScreenWidth / 2, kScreenHeight / 2};
    struct LastClick {
        HWND hwnd = 0;
        UINT message = 0;
        uint64_t at = 0;
        POINT pt{};
    } lastClick_;
    HWND active_ = 0;
    HWND focus_ = 0;
    HWND capture_ = 0;
    ClipboardState clipboard_;
    HCURSOR cursor_ = 0;
    std::map<WORD, HCURSOR> systemCursors_;
    std::map<WORD, HICON> systemIcons_;
    std::set<HTASK> exiting_;
    Task* queueOwner_ = nullptr;  // whose queue queueOfTask gave last
    // False once a walk found no window waiting for its paint, until the
    // next invalidation.
    bool paintMayBePending_ = false;
    TaskQueue* ownersQueue_ = nullptr;
};

}  // namespace platform::user
