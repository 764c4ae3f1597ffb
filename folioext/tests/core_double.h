// A core library for the extension's command tests: a module "QUIRA-VK"
// whose seven entry points record how the extension called them, with
// QUIRADialog answering what the test sets. One variant leaves out each
// entry point in turn.
#pragma once

#include "platform/kernel/image.h"
#include "platform/kernel/types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class Machine;
}

namespace folioext::tests {

struct CoreCall {
    std::string name;
    HWND window = 0;
    std::string request;
    std::string client;
    std::string title;
    std::string version;
    int16_t function = 0;
    bool researchClientRunning = false;  // when the call came
};

class CoreDoubleLog {
public:
    explicit CoreDoubleLog(platform::Machine&) {}
    static CoreDoubleLog& of(platform::Machine& machine);

    std::vector<CoreCall> calls;
    int16_t dialogResult = 3;
    std::vector<std::string> names() const;
};

// The seven entry points the extension looks up, in its order.
inline constexpr const char* kCoreEntryPoints[] = {"QUIRADialog",        "QUIRAData",       "QUIRADownloadToApp",
                                                   "QUIRAConfigOptions", "QUIRAEndSession", "QUIRAGetAppType",
                                                   "dQUIRAAbout"};

// All seven exports, or all but `missing` (an index into kCoreEntryPoints).
const platform::Image& coreDoubleImage(int missing = -1);

}  // namespace folioext::tests
