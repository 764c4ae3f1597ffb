/*
 * Builds and tears down the window layer, carries messages between tasks and cleans up after a
 * task that ends. A sent message ends in callProcedure, directly when the caller's task owns the
 * window and otherwise through the scheduler inside the owner's task, while a posted one is
 * stamped and appended to the owner's queue. Windows, tasks and queues are named by handle and
 * looked up at the moment of use, since a procedure may destroy windows while it runs. The end of
 * a task takes one of two ways: destruction with messages, or a silent drop of the records when
 * the task is being terminated.
 */
#include "platform/user/user_system.h"

#include "platform/kernel/global_memory.h"
#include "platform/kernel/machine.h"
#include "platform/kernel/modules.h"
#include "platform/user/dialogs/dialog_manager.h"
#include "platform/user/winuser_constants.h"

#include <cstdio>
#include <memory>

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

namespace platform::user {

UserSystem::UserSystem(Machine& machine)
    : machine_(machine), windows_(machine), hooks_(machine), timers_(machine), menus_(machine)
{
    // Registered after the kernel's listener, so it runs first: windows go
    // before the modules whose code they run.
    machine_.scheduler().onTaskExit([this](Task& t) { taskEnded(t); });
    machine_.scheduler().setReportExtra([this] { return describeWindows(); });
    // System cursors and icons are bare handles here, with no image attached. cursorName later
    // turns the cursor handles back into readable names.
    for (WORD id : {IDC_ARROW, IDC_IBEAM, IDC_WAIT, IDC_CROSS, IDC_UPARROW, IDC_SIZE, IDC_ICON, IDC_SIZENWSE,
                    IDC_SIZENESW, IDC_SIZEWE, IDC_SIZENS})
        systemCursors_[id] = machine_.handles().allocate();
    for (WORD id : {IDI_APPLICATION, IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION, IDI_ASTERISK})
        systemIcons_[id] = machine_.handles().allocate();
    // Must follow the loop that fills the map: before it, operator[] would insert a zero handle
    // and the machine would start with no cursor.
    cursor_ = systemCursors_[IDC_ARROW];
    registerPlatformClasses(*this);
}

UserSystem::~UserSystem()
{
    // The machine is going: its tasks are stopped, so no procedure runs.
    for (auto& [format, h] : clipboard_.data)
        if (h) {
            // Only a rendered format has a memory block and a count to give back; a promised one
            // is stored as 0 and skipped.
            machine_.memory().free(h);
            machine_.accounting().remove(Counted::Clipboard);
        }
    clipboard_.data.clear();
    // Menus go first, while the records that hold their handles still exist.
    for (HWND h : windows_.all())
        if (Window* w = windows_.find(h)) {
            if (w->systemMenu)
                menus_.destroy(w->systemMenu);
            if (w->menu)
                menus_.destroy(w->menu);
        }
    // The loop runs over its own copy of the handles, because remove changes the table underneath.
    auto all = windows_.all();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        windows_.remove(*it);
}

UserSystem& UserSystem::current() { return Machine::current().service<UserSystem>(); }
UserSystem& UserSystem::of(Machine& machine) { return machine.service<UserSystem>(); }

// Gives null for a task the scheduler does not know, so callers must test the result before using
// it.
TaskQueue* UserSystem::queueOf(HTASK task)
{
    Task* t = machine_.scheduler().find(task);
    return t ? &t->data<TaskQueue>() : nullptr;
}

// Does not switch tasks: the procedure runs in whichever task is current. send is what brings a
// call into the owner's task first.
LRESULT UserSystem::callProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* w = windows_.find(hwnd);
    if (!w)
        return 0;
    // The procedure is read out before the call and the record is not touched afterwards, since
    // the procedure may destroy its own window.
    WNDPROC proc = w->proc;
    if (!proc)
        return DefWindowProc(hwnd, message, wParam, lParam);
    return proc(hwnd, message, wParam, lParam);
}

// A task is in exiting_ only while taskEnded destroys its windows. During that time send posts to
// other tasks instead of waiting for them.
bool UserSystem::crossTaskSendAllowed() const
{
    Task* t = Task::current();
    return t && !exiting_.count(t->handle());
}

LRESULT UserSystem::send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* w = windows_.find(hwnd);
    if (!w)
        return 0;
    Task* self = Task::current();
    // Called straight away when there is no current task to wait, when the window has no owning
    // task, or when the caller owns it.
    if (!self || w->task == 0 || w->task == self->handle())
        return callProcedure(hwnd, message, wParam, lParam);
    Task* target = machine_.scheduler().find(w->task);
    // A task that is gone or terminating can give no answer, so waiting for it would be pointless;
    // the sender gets 0.
    if (!target || target->terminating())
        return 0;
    if (!crossTaskSendAllowed()) {
        // An ending task may not wait: the message reaches the other task
        // at its next wait, and the answer is lost.
        machine_.scheduler().post(
            *target, [this, hwnd, message, wParam, lParam] { callProcedure(hwnd, message, wParam, lParam); });
        return 0;
    }
    // Shared between the sender and the queued call, so the place for the answer lives as long as
    // either of them holds it.
    auto result = std::make_shared<LRESULT>(0);
    // Copied out of the record, which may be gone by the time the call runs in the other task.
    HTASK targetTask = w->task;
    char what[64];
    std::snprintf(what, sizeof what, "SendMessage 0x%04x to window 0x%x", static_cast<unsigned>(message),
                  static_cast<unsigned>(hwnd));
    machine_.scheduler().callIn(
        *target,
        [this, hwnd, message, wParam, lParam, result, targetTask] {
            // inSend is a depth and not a flag: a second send arriving during the first takes it
            // from 1 to 2 and back. Leave lowers it even when the procedure is left by an
            // exception.
            TaskQueue* q = queueOf(targetTask);
            if (q)
                ++q->inSend;
            struct Leave {
                TaskQueue* q;
                ~Leave()
                {
                    if (q)
                        --q->inSend;
                }
            } leave{q};
            *result = callProcedure(hwnd, message, wParam, lParam);
        },
        what);
    return *result;
}

// Time and cursor position are those of the moment of posting, not of the moment the message is
// taken. The window handle is not checked here; post does that for its callers.
bool UserSystem::postToTask(HTASK task, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    TaskQueue* q = queueOf(task);
    if (!q)
        return false;
    MSG m{};
    m.hwnd = hwnd;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    m.time = machine_.clock().now();
    m.pt = cursorPos_;
    q->posted.push_back(m);
    return true;
}

// A broadcast reports true even if no queue accepted the message. Handle 0 addresses the current
// task's own queue and fails when no task is running.
bool UserSystem::post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (hwnd == HWND_BROADCAST) {
        auto tops = windows_.topLevel();
        for (HWND h : tops)
            if (Window* w = windows_.find(h))
                postToTask(w->task, h, message, wParam, lParam);
        return true;
    }
    if (hwnd == 0) {
        Task* t = Task::current();
        return t && postToTask(t->handle(), 0, message, wParam, lParam);
    }
    Window* w = windows_.find(hwnd);
    // A window under destruction accepts nothing more, so no message is queued for a handle about
    // to vanish.
    if (!w || w->destroying || hwnd == windows_.desktopHandle())
        return false;
    return postToTask(w->task, hwnd, message, wParam, lParam);
}

// Both fields change together, because queueOfTask and nothingQueuedFor compare the owner and then
// use the queue without further checks.
void UserSystem::cacheQueueOf(Task& task)
{
    ownersQueue_ = &task.data<TaskQueue>();
    queueOwner_ = &task;
}

void UserSystem::taskEnded(Task& task)
{
    HTASK h = task.handle();
    // The queue kept at hand goes with the task (it is freed after the
    // exit listeners); what runs below may ask for it once more.
    struct ForgetQueue {
        UserSystem& s;
        Task& task;
        ~ForgetQueue()
        {
            // Cleared only if it still belongs to the ending task; a queue cached for another task
            // meanwhile stays.
            if (s.queueOwner_ == &task) {
                s.queueOwner_ = nullptr;
                s.ownersQueue_ = nullptr;
            }
        }
    } forget{*this, task};
    if (task.terminating()) {
        // Dropping a window also drops its children, so a later handle in this copy may already be
        // gone; each is looked up again.
        auto all = windows_.all();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (Window* w = windows_.find(*it); w && w->task == h)
                dropWindowRecord(*it);
    } else {
        // Marks the task so that messages sent to other tasks during destroy are posted. Done
        // removes the mark at the end of this block, also on an exception.
        exiting_.insert(h);
        struct Done {
            std::set<HTASK>& s;
            HTASK h;
            ~Done() { s.erase(h); }
        } done{exiting_, h};
        // Top-level windows first (their children go with them), then any
        // child the task made inside another task's window.
        for (bool topOnly : {true, false})
            for (HWND w : windows_.all())
                if (Window* rec = windows_.find(w); rec && rec->task == h && (!topOnly || !rec->parent))
                    destroy(w);
    }
    hooks_.removeOfTask(h);
    timers_.removeOfTask(h);
    // Closes the clipboard only if this task had it open. The data stays for the tasks that
    // remain.
    if (clipboard_.open && clipboard_.openTask == h) {
        clipboard_.open = false;
        clipboard_.openWindow = 0;
        clipboard_.openTask = 0;
    }
    // Classes go last, once the task's windows no longer need them.
    if (auto* program = machine_.modules().programOfTask(h, nullptr))
        windows_.removeClassesOf(program->handle);
}

// Removes a window and everything below it without running a procedure. Every field here that
// still names the handle is zeroed, so none refers to a removed window.
void UserSystem::dropWindowRecord(HWND hwnd)
{
    Window* w = windows_.find(hwnd);
    if (!w)
        return;
    // Iterates over a copy, since each recursive call removes a child of this window.
    for (HWND c : std::vector<HWND>(w->children))
        dropWindowRecord(c);
    timers_.removeOfWindow(hwnd);
    if (w->systemMenu)
        menus_.destroy(w->systemMenu);
    if (w->menu && !(w->style & WS_CHILD))
        menus_.destroy(w->menu);
    if (active_ == hwnd)
        active_ = 0;
    if (focus_ == hwnd)
        focus_ = 0;
    if (capture_ == hwnd)
        capture_ = 0;
    if (clipboard_.owner == hwnd)
        clipboard_.owner = 0;
    if (clipboard_.openWindow == hwnd)
        clipboard_.openWindow = 0;
    // Owned windows are not dropped with their owner; they stay and simply have none.
    for (HWND other : windows_.all())
        if (Window* o = windows_.find(other); o && o->owner == hwnd)
            o->owner = 0;
    windows_.remove(hwnd);
}

// The last line reads, for example, "active window 0x1a, focus none".
std::string UserSystem::describeWindows() const
{
    std::string out = windows_.describe();
    auto name = [](HWND h) {
        char text[16];
        std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(h));
        return h ? std::string(text) : std::string("none");
    };
    out += "active window " + name(active_) + ", focus " + name(focus_) + "\n";
    return out;
}

HCURSOR UserSystem::setCursor(HCURSOR c)
{
    HCURSOR old = cursor_;
    cursor_ = c;
    return old;
}

// Uses find and not operator[], so asking for an unknown id adds no empty entry to the map.
HCURSOR UserSystem::systemCursor(WORD id)
{
    auto it = systemCursors_.find(id);
    return it == systemCursors_.end() ? HCURSOR{0} : it->second;
}

HICON UserSystem::systemIcon(WORD id)
{
    auto it = systemIcons_.find(id);
    return it == systemIcons_.end() ? HICON{0} : it->second;
}

// Searches by handle, the reverse of systemCursor. A handle outside the system set, say 57, gives
// "cursor 57".
std::string UserSystem::cursorName(HCURSOR c) const
{
    static const std::pair<WORD, const char*> names[] = {
        {IDC_ARROW, "arrow"},       {IDC_IBEAM, "ibeam"},   {IDC_WAIT, "wait"},    {IDC_CROSS, "cross"},
        {IDC_UPARROW, "uparrow"},   {IDC_SIZE, "size"},     {IDC_ICON, "icon"},    {IDC_SIZENWSE, "sizenwse"},
        {IDC_SIZENESW, "sizenesw"}, {IDC_SIZEWE, "sizewe"}, {IDC_SIZENS, "sizens"}};
    if (c == 0)
        return "none";
    for (auto& [id, name] : names)
        if (auto it = systemCursors_.find(id); it != systemCursors_.end() && it->second == c)
            return name;
    return "cursor " + std::to_string(c);
}

}  // namespace platform::user
