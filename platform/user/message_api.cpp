#include "platform/user/message_api.h"

#include "platform/kernel/errors.h"
#include "platform/kernel/machine.h"
#include "platform/user/keyboard_layout.h"
#include "platform/user/message_pump.h"
#include "platform/user/user_system.h"

#include <map>

using platform::Machine;
using platform::Task;
using platform::TaskState;
using platform::user::TaskQueue;
using platform::user::UserSystem;

namespace {

UserSystem& sys() { return UserSystem::current(); }

[[noreturn]] void outsideTheMachine()
{
    throw platform::NoMachineError("a message function was called outside the machine's tasks");
}

inline Task& currentTask()
{
    Task* t = Task::current();
    if (!t)
        outsideTheMachine();
    return *t;
}

// The last message a task took, for GetMessageTime and GetMessagePos.
struct LastMessage {
    DWORD time = 0;
    POINT pt{};
};

// Runs before the WH_GETMESSAGE hook, so a hook that rewrites the message does not change what
// GetMessageTime and GetMessagePos report. A peek that leaves the message queued is noted too.
void noteTaken(Task& t, const MSG& m)
{
    auto& last = t.data<LastMessage>();
    last.time = m.time;
    last.pt = m.pt;
}

// The registered message names of a machine (RegisterWindowMessage).
struct RegisteredMessages {
    explicit RegisteredMessages(Machine&) {}
    std::map<std::string, UINT> byName;
    // The first name registered gets 0xC000, the next new one 0xC001.
    UINT next = 0xC000;
};

}  // namespace

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    UserSystem& s = sys();
    if (hwnd == HWND_BROADCAST) {
        // The list is a copy, so windows may come and go while the procedures run; one created
        // meanwhile is not sent the message.
        std::vector<HWND> tops = s.windows().topLevel();
        for (HWND h : tops)
            s.send(h, message, wParam, lParam);
        return 0;
    }
    return s.send(hwnd, message, wParam, lParam);
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return sys().post(hwnd, message, wParam, lParam) ? TRUE : FALSE;
}

BOOL PostAppMessage(HTASK task, UINT message, WPARAM wParam, LPARAM lParam)
{
    return sys().postToTask(task, 0, message, wParam, lParam) ? TRUE : FALSE;
}

void PostQuitMessage(int exitCode)
{
    // Quitting is a flag, not a queued message: takeMessage looks at it after the posted messages,
    // so those matching the filter are still taken first. A second call replaces the exit code.
    TaskQueue& q = sys().queueOfTask(currentTask());
    q.quit = true;
    q.quitCode = exitCode;
}

BOOL GetMessage(MSG* msg, HWND filter, UINT first, UINT last)
{
    Task& t = currentTask();
    UserSystem& s = sys();
    Machine& m = t.machine();
    MSG local{};
    MSG& out = msg ? *msg : local;
    for (;;) {
        m.scheduler().runIncoming();
        if (s.takeMessage(t, out, filter, first, last, PM_REMOVE)) {
            noteTaken(t, out);
            s.hooks().call(WH_GETMESSAGE, HC_ACTION, PM_REMOVE, reinterpret_cast<LPARAM>(&out));
            // The message is read after the hook ran on the same storage, so a hook that changes
            // it also decides whether the loop ends.
            return out.message == WM_QUIT ? FALSE : TRUE;
        }
        // Input that could not be taken just now (another window's, outside
        // the filter) does not wake this wait again until it changes.
        uint64_t stuck = s.inputSignature();
        // Waking means that a message may be there, not that it can be taken: the filter and the
        // hooks are applied to input by takeMessage, so the loop tries again and waits anew if
        // that fails.
        m.scheduler().wait(TaskState::Message, "GetMessage", [&s, &t, filter, first, last, stuck] {
            return s.hasMessage(t, filter, first, last, stuck);
        });
    }
}

namespace {

// PeekMessage past its quick answer: incoming work, the sources in Win16's
// order, the hooks, and the poll's hand-over. Kept out of line, so the
// quick answer needs no stack frame of its own.
[[gnu::noinline]] BOOL peekSources(MSG* msg, HWND filter, UINT first, UINT last, UINT flags)
{
    Task& t = currentTask();
    UserSystem& s = sys();
    platform::Scheduler& scheduler = t.machine().scheduler();
    MSG local{};
    MSG& out = msg ? *msg : local;
    scheduler.runIncoming();
    if (s.takeMessage(t, out, filter, first, last, flags & PM_REMOVE)) {
        noteTaken(t, out);
        s.hooks().call(WH_GETMESSAGE, HC_ACTION, flags & PM_REMOVE, reinterpret_cast<LPARAM>(&out));
        return TRUE;
    }
    if (!(flags & PM_NOYIELD) && !scheduler.pollIsIdle())
        scheduler.wait(TaskState::Poll, "PeekMessage", nullptr);
    return FALSE;
}

}  // namespace

namespace {

// The usual answer to a pump inside a long computation: no work was sent,
// no source holds a message, and a poll would hand the baton nowhere. Said
// before any source is walked, with nothing called and nothing changed, so
// it costs a few loads; when it says false the full walk decides.
inline bool answersNothingAtOnce(UINT flags)
{
    Task* t = Task::current();
    UserSystem* s = t ? t->machine().madeService<UserSystem>() : nullptr;
    if (!s)
        return false;
    const platform::Scheduler& scheduler = t->machine().scheduler();
    return !scheduler.hasIncoming(*t) && s->nothingQueuedFor(*t) &&
           ((flags & PM_NOYIELD) || scheduler.pollIsIdleAlone(*t));
}

}  // namespace

BOOL PeekMessage(MSG* msg, HWND filter, UINT first, UINT last, UINT flags)
{
    if (answersNothingAtOnce(flags))
        return FALSE;
    return peekSources(msg, filter, first, last, flags);
}

namespace platform::user {

bool nothingToPump() { return answersNothingAtOnce(PM_REMOVE); }

}  // namespace platform::user

void WaitMessage()
{
    Task& t = currentTask();
    UserSystem& s = sys();
    t.machine().scheduler().wait(TaskState::Message, "WaitMessage", [&s, &t] { return s.hasMessage(t, 0, 0, 0); });
}

// Posts the character to the current task, where it comes ahead of any waiting input because
// posted messages are taken first. WM_KEYDOWN gives WM_CHAR and WM_SYSKEYDOWN gives WM_SYSCHAR; a
// key without a character posts nothing.
BOOL TranslateMessage(const MSG* msg)
{
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
        return FALSE;
    UserSystem& s = sys();
    BYTE vk = static_cast<BYTE>(msg->wParam);
    platform::user::Modifiers mods;
    mods.shift = s.keyDown(VK_SHIFT);
    mods.ctrl = s.keyDown(VK_CONTROL);
    mods.alt = s.keyDown(VK_MENU);
    mods.capsLock = (s.keyState(VK_CAPITAL) & 1) != 0;
    auto ch = platform::user::characterOf(vk, mods);
    if (!ch)
        return FALSE;
    UINT charMessage = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    // The cast through unsigned char keeps characters above 127 positive: 0xE9 arrives as 233, not
    // sign-extended.
    s.postToTask(currentTask().handle(), msg->hwnd, charMessage, static_cast<unsigned char>(*ch), msg->lParam);
    return TRUE;
}

LRESULT DispatchMessage(const MSG* msg)
{
    if (!msg)
        return 0;
    UserSystem& s = sys();
    // A nonzero lParam in WM_TIMER is the timer's procedure, called here directly; with zero the
    // message goes to the window like any other.
    if (msg->message == WM_TIMER && msg->lParam != 0) {
        auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        // A timer killed after its message was taken is not called.
        if (!s.timers().exists(msg->hwnd, static_cast<UINT>(msg->wParam)))
            return 0;
        proc(msg->hwnd, WM_TIMER, static_cast<UINT>(msg->wParam), currentTask().machine().clock().now());
        return 0;
    }
    if (!msg->hwnd || !s.windows().find(msg->hwnd))
        return 0;
    LRESULT r = s.send(msg->hwnd, msg->message, msg->wParam, msg->lParam);
    // The window is looked up again because its procedure may have destroyed it during the send.
    if (msg->message == WM_PAINT)
        if (auto* w = s.windows().find(msg->hwnd)) {
            // A procedure that neither painted nor validated would get
            // WM_PAINT for ever; the mark goes after one delivery.
            w->needsPaint = false;
            w->eraseOnPaint = false;
        }
    return r;
}

BOOL InSendMessage()
{
    Task* t = Task::current();
    if (!t)
        return FALSE;
    auto* q = t->findData<TaskQueue>();
    return q && q->inSend > 0 ? TRUE : FALSE;
}

DWORD GetMessageTime() { return currentTask().data<LastMessage>().time; }

DWORD GetMessagePos()
{
    POINT p = currentTask().data<LastMessage>().pt;
    // x goes in the low word and y in the high one: (10, 20) gives 0x0014000A.
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
}

UINT RegisterWindowMessage(LPCSTR name)
{
    if (!name || !*name)
        return 0;
    auto& reg = currentTask().machine().service<RegisteredMessages>();
    // Names differing only in ASCII case share one number.
    std::string key = platform::user::upperAscii(name);
    auto it = reg.byName.find(key);
    if (it != reg.byName.end())
        return it->second;
    UINT id = reg.next++;
    reg.byName[key] = id;
    return id;
}

UINT SetTimer(HWND hwnd, UINT id, UINT elapseMs, TIMERPROC proc)
{
    UserSystem& s = sys();
    HTASK task = currentTask().handle();
    if (hwnd) {
        auto* w = s.windows().find(hwnd);
        if (!w || hwnd == s.windows().desktopHandle())
            return 0;
        // A window's timer belongs to the task that owns the window, which need not be the caller,
        // so that task is the one to receive WM_TIMER.
        task = w->task;
    }
    return s.timers().set(hwnd, id, elapseMs, proc, task);
}

BOOL KillTimer(HWND hwnd, UINT id) { return sys().timers().kill(hwnd, id) ? TRUE : FALSE; }
