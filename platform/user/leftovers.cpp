/*
 * Asks the machine's accounting for the live count of each kind in enum order, writes one line per
 * non-zero count, and adds the window descriptions when the Window count is not zero.
 */
#include "platform/user/leftovers.h"

#include "platform/kernel/machine.h"
#include "platform/user/user_system.h"

namespace platform::user {

std::string leftovers(Machine& machine)
{
    std::string out;
    for (size_t k = 0; k < static_cast<size_t>(Counted::Count_); ++k) {
        Counted kind = static_cast<Counted>(k);
        int n = machine.accounting().live(kind);
        if (n != 0)
            out += std::string(countedName(kind)) + ": " + std::to_string(n) + " left\n";
    }
    if (machine.accounting().live(Counted::Window) != 0)
        out += UserSystem::of(machine).describeWindows();
    return out;
}

}  // namespace platform::user
