// What a finished test or session left open, by the machine's accounting:
// every kind the machine hands out (windows, hooks, timers, clipboard
// blocks, menus, global blocks, DDE instances, conversations, string and
// data handles, GDI objects and DCs, loaded modules, open files, live
// tasks), with the open windows listed. Empty when nothing is left.
#pragma once

#include <string>

namespace platform {
class Machine;
}

namespace platform::user {

std::string leftovers(Machine& machine);

}  // namespace platform::user
