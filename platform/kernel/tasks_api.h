// Task and time functions of the Win16 kernel.
#pragma once

#include "platform/kernel/types.h"

#include <ctime>

// Milliseconds since the machine started, on virtual time.
DWORD GetTickCount();
DWORD GetCurrentTime();
HTASK GetCurrentTask();
UINT GetNumTasks();
BOOL IsTask(HTASK task);
// Lets every other runnable task have a turn.
void Yield();
void DirectedYield(HTASK task);

namespace crt {
// The clock of day of the machine.
std::time_t time(std::time_t* out);
}  // namespace crt
