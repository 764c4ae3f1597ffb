// Errors with which a machine run stops.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Every task waits and nothing is due, or the run's virtual time ran out.
// The message names what each task waits for and lists the open windows.
struct DeadlockError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A task ended with an exception; the message names the task.
struct TaskFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A platform function was called outside any task of a machine.
struct NoMachineError : std::logic_error {
    using std::logic_error::logic_error;
};

}  // namespace platform
