// Hook chains: per task and system-wide (task 0), new hooks at the head.
//
// A call runs the task's own hooks of that type first, then the
// system-wide ones, in the task that calls (the task retrieving the input,
// creating the window, running the dialog loop). CallNextHookEx continues
// the chain the running call was made with, so a hook that unhooks itself
// can still pass the call on. WH_JOURNALPLAYBACK is always system-wide.
#pragma once

#include "platform/user/user_types.h"

#include <vector>

namespace platform {
class Machine;
class Task;
}  // namespace platform

namespace platform::user {

struct Hook {
    HHOOK handle = 0;
    int type = 0;
    HOOKPROC proc = nullptr;
    HINSTANCE module = 0;
    HTASK task = 0;       // 0: every task
    HTASK installer = 0;  // the task that installed it
};

class HookTable {
public:
    explicit HookTable(Machine& machine) : machine_(machine) {}
    ~HookTable();

    // 0 for an unknown type, a null procedure or a task that does not exist.
    HHOOK add(int type, HOOKPROC proc, HINSTANCE module, HTASK task);
    bool remove(HHOOK h);
    // Whether any hook of `type` applies to `task`.
    bool any(int type, HTASK task) const;
    bool journalPlaying() const;
    bool empty() const { return hooks_.empty(); }
    HTASK journalInstaller() const;

    // Runs the chain for the current task; 0 when it is empty.
    LRESULT call(int type, int16_t code, WPARAM wParam, LPARAM lParam);
    LRESULT callNext(HHOOK from, int16_t code, WPARAM wParam, LPARAM lParam);

    // A task's hooks go when it ends: those limited to it and those it installed.
    void removeOfTask(HTASK task);
    void dropAll();

private:
    std::vector<HHOOK> chainFor(int type, HTASK task) const;
    const Hook* find(HHOOK h) const;
    LRESULT runFrom(const std::vector<HHOOK>& chain, size_t index, int16_t code, WPARAM wParam, LPARAM lParam);

    Machine& machine_;
    std::vector<Hook> hooks_;  // head first, every type
};

}  // namespace platform::user
