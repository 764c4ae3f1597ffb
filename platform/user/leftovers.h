// What a finished test or session left open in the window layer: windows,
// hooks, timers, clipboard blocks and menus, by the machine's accounting,
// with the open windows listed. Empty when nothing is left.
#pragma once

#include <string>

namespace platform {
class Machine;
}

namespace platform::user {

std::string leftovers(Machine& machine);

}  // namespace platform::user
