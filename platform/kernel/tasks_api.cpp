/*
 * Answers the kernel's task and time calls from the current machine's scheduler and virtual clock.
 * Both clock reads first mark the task as watching the clock, so a loop that polls until its own
 * deadline sees virtual time move.
 */
#include "platform/kernel/tasks_api.h"

#include "platform/kernel/machine.h"

using platform::Machine;

DWORD GetTickCount()
{
    Machine& m = Machine::current();
    m.scheduler().noteClockObserved();
    return m.clock().now();
}

DWORD GetCurrentTime() { return GetTickCount(); }

HTASK GetCurrentTask()
{
    platform::Task* t = platform::Task::current();
    return t ? t->handle() : 0;
}

UINT GetNumTasks() { return static_cast<UINT>(Machine::current().scheduler().tasks().size()); }

BOOL IsTask(HTASK task) { return Machine::current().scheduler().find(task) ? TRUE : FALSE; }

void Yield() { Machine::current().scheduler().yield(); }

// The target is ignored, so turns keep the scheduler's fixed order.
void DirectedYield(HTASK) { Machine::current().scheduler().yield(); }

std::time_t crt::time(std::time_t* out)
{
    Machine& m = Machine::current();
    m.scheduler().noteClockObserved();
    std::time_t t = static_cast<std::time_t>(m.clock().timeOfDay());
    if (out)
        *out = t;
    return t;
}
