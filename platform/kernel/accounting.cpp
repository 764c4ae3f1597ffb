/*
 * Turns the counters indexed by Counted into a map from printable name to count, with snapshot
 * walking the array and countedName supplying each key.
 */
#include "platform/kernel/accounting.h"

namespace platform {

const char* countedName(Counted kind)
{
    switch (kind) {
    case Counted::Global: return "global";
    case Counted::Window: return "window";
    case Counted::Hook: return "hook";
    case Counted::Timer: return "timer";
    case Counted::DdeInstance: return "ddeinst";
    case Counted::StringHandle: return "hsz";
    case Counted::Conversation: return "hconv";
    case Counted::DataHandle: return "hdata";
    case Counted::File: return "file";
    case Counted::Clipboard: return "clipboard";
    case Counted::GdiObject: return "gdiobj";
    case Counted::DeviceContext: return "dc";
    case Counted::Menu: return "menu";
    case Counted::Module: return "module";
    case Counted::Task: return "task";
    case Counted::Count_: break;
    }
    // Count_ and values outside the enumeration end here, so the caller gets a printable string
    // rather than null.
    return "?";
}

std::map<std::string, int> Accounting::snapshot() const
{
    std::map<std::string, int> out;
    // The names must stay distinct: two kinds sharing one would leave only the later count in the
    // map.
    for (size_t i = 0; i < live_.size(); ++i)
        out[countedName(static_cast<Counted>(i))] = live_[i];
    return out;
}

}  // namespace platform
