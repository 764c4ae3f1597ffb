// A small extension library for the tests: it attaches as an extension
// does (writes the block's size, a menu title, a popup menu with items 5
// and 7 and its instance; greets the frame with 0x614), and records every
// call of its extension procedure. On a query notification it asks the
// frame for the current query, as a query recorder does.
#pragma once

#include "platform/kernel/image.h"
#include "platform/kernel/types.h"

#include <string>
#include <vector>

namespace platform {
class Machine;
}

namespace foliotest {

inline constexpr const char kTestExtensionTitle[] = "&Test Research";

struct ExtensionCall {
    uint16_t message = 0;
    uint16_t wParam = 0;
    bool withInstance = false;  // the instance it handed back came with the call
    std::string seen;           // what it learnt from the frame, if it asked
};

class TestExtensionLog {
public:
    explicit TestExtensionLog(platform::Machine&) {}
    static TestExtensionLog& of(platform::Machine& machine);

    std::vector<ExtensionCall> calls;
    HINSTANCE library = 0;
    HWND frame = 0;
    uint16_t menuBase = 0;
    std::string iniFile;
    HMENU menu = 0;
    int liveInstances = 0;
};

// Module "QUIRAFVX", with the export FVEXTENSIONPROC.
const platform::Image& testExtensionImage();
// A library of the same name without an extension procedure.
const platform::Image& notAnExtensionImage();

}  // namespace foliotest
