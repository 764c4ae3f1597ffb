#include "platform/user/hooks.h"

#include "platform/kernel/machine.h"
#include "platform/user/winuser_constants.h"

#include <algorithm>
#include <memory>

namespace platform::user {

namespace {

// The chains a task is running now, innermost last, so CallNextHookEx knows
// where it is.
struct HookCalls {
    // Points at vectors in the stack frames of call and callNext; each entry is popped before its
    // vector goes out of scope.
    std::vector<const std::vector<HHOOK>*> running;
};

bool knownType(int type)
{
    switch (type) {
    case WH_MSGFILTER:
    case WH_JOURNALPLAYBACK:
    case WH_KEYBOARD:
    case WH_GETMESSAGE:
    case WH_CALLWNDPROC:
    case WH_CBT:
    case WH_SYSMSGFILTER:
    case WH_MOUSE: return true;
    default: return false;
    }
}

}  // namespace

HookTable::~HookTable() { dropAll(); }

HHOOK HookTable::add(int type, HOOKPROC proc, HINSTANCE module, HTASK task)
{
    if (!knownType(type) || !proc)
        return 0;
    // These two types ignore the task argument, so the handle of a task that does not exist is no
    // error for them.
    if (type == WH_JOURNALPLAYBACK || type == WH_SYSMSGFILTER)
        task = 0;
    else if (task && !machine_.scheduler().find(task))
        return 0;
    Task* current = Task::current();
    Hook h{machine_.handles32().allocate(), type, proc, module, task, current ? current->handle() : HTASK{0}};
    hooks_.insert(hooks_.begin(), h);
    machine_.accounting().add(Counted::Hook);
    return h.handle;
}

bool HookTable::remove(HHOOK h)
{
    auto it = std::find_if(hooks_.begin(), hooks_.end(), [h](const Hook& k) { return k.handle == h; });
    if (it == hooks_.end())
        return false;
    hooks_.erase(it);
    machine_.handles32().release(h);
    machine_.accounting().remove(Counted::Hook);
    return true;
}

bool HookTable::any(int type, HTASK task) const
{
    return std::any_of(hooks_.begin(), hooks_.end(),
                       [&](const Hook& k) { return k.type == type && (k.task == 0 || k.task == task); });
}

HTASK HookTable::journalInstaller() const
{
    for (auto& k : hooks_)
        if (k.type == WH_JOURNALPLAYBACK)
            return k.installer;
    return 0;
}

const Hook* HookTable::find(HHOOK h) const
{
    for (auto& k : hooks_)
        if (k.handle == h)
            return &k;
    return nullptr;
}

// Two passes put the task's own hooks before the system-wide ones, newest first in each. The
// k.task != 0 test keeps system-wide hooks out of the first pass when task is 0; without it they
// would be listed twice.
std::vector<HHOOK> HookTable::chainFor(int type, HTASK task) const
{
    std::vector<HHOOK> chain;
    for (bool own : {true, false})
        for (auto& k : hooks_)
            if (k.type == type && (own ? (k.task != 0 && k.task == task) : k.task == 0))
                chain.push_back(k.handle);
    return chain;
}

// Runs at most one procedure: the first hook at or after index that is still installed. With chain
// A, B, C and B removed, index 1 leads to C.
LRESULT HookTable::runFrom(const std::vector<HHOOK>& chain, size_t index, int16_t code, WPARAM wParam, LPARAM lParam)
{
    for (; index < chain.size(); ++index) {
        const Hook* k = find(chain[index]);
        if (!k)
            continue;  // unhooked while the call ran
        HOOKPROC proc = k->proc;
        Task* t = Task::current();
        if (!t)
            return proc(code, wParam, lParam);
        auto& calls = t->data<HookCalls>();
        calls.running.push_back(&chain);
        // A destructor does the pop, so the entry also goes when the procedure throws.
        struct Pop {
            HookCalls& c;
            ~Pop() { c.running.pop_back(); }
        } pop{calls};
        return proc(code, wParam, lParam);
    }
    return 0;
}

LRESULT HookTable::call(int type, int16_t code, WPARAM wParam, LPARAM lParam)
{
    Task* t = Task::current();
    auto chain = chainFor(type, t ? t->handle() : HTASK{0});
    if (chain.empty())
        return 0;
    return runFrom(chain, 0, code, wParam, lParam);
}

LRESULT HookTable::callNext(HHOOK from, int16_t code, WPARAM wParam, LPARAM lParam)
{
    Task* t = Task::current();
    // The innermost call is searched first, because one hook can sit in several nested chains. A
    // hook already removed is still in the snapshot, so the call goes on after its old place.
    if (t)
        if (auto* calls = t->findData<HookCalls>())
            for (auto it = calls->running.rbegin(); it != calls->running.rend(); ++it) {
                const auto& chain = **it;
                auto pos = std::find(chain.begin(), chain.end(), from);
                if (pos != chain.end())
                    return runFrom(chain, static_cast<size_t>(pos - chain.begin()) + 1, code, wParam, lParam);
            }
    // Outside a running call: continue the hook's own chain as it stands.
    const Hook* k = find(from);
    if (!k)
        return 0;
    auto chain = chainFor(k->type, t ? t->handle() : HTASK{0});
    auto pos = std::find(chain.begin(), chain.end(), from);
    if (pos == chain.end())
        return 0;
    return runFrom(chain, static_cast<size_t>(pos - chain.begin()) + 1, code, wParam, lParam);
}

void HookTable::removeOfTask(HTASK task)
{
    // Handles are collected first, because remove erases from the list being walked.
    std::vector<HHOOK> gone;
    for (auto& k : hooks_)
        if (k.task == task || k.installer == task)
            gone.push_back(k.handle);
    for (HHOOK h : gone)
        remove(h);
}

void HookTable::dropAll()
{
    while (!hooks_.empty())
        remove(hooks_.front().handle);
}

}  // namespace platform::user

namespace platform::user {
bool HookTable::journalPlaying() const
{
    return std::any_of(hooks_.begin(), hooks_.end(), [](const Hook& k) { return k.type == WH_JOURNALPLAYBACK; });
}
}  // namespace platform::user
