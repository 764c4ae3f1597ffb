// Reaching the running Folio VIEWS and Bound VIEWS stand-ins from outside
// their window procedures, one per machine: tests start a program, act on
// it inside its own task, and read what it received. The record of each
// program lasts as long as the machine (across restarts) until cleared.
#pragma once

#include "standins/folio/folio_program.h"

#include "platform/kernel/types.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {
class Machine;
class Task;
}  // namespace platform

namespace standin::folio {

class FolioApplication;

// Posted to the frame by waitIdle; answered by nothing else.
inline constexpr UINT kIdleProbe = 0x0400 + 0x300;

// One thing the program received or did: a frame message of the extension
// interface ("0x603"), a command ("command 202"), an extension step
// ("load", "attach", "detach", "notify"), an "import", a "query", a
// "new infobase", an "open".
struct FolioEvent {
    std::string what;
    std::string detail;
    intptr_t result = 0;

    std::string text() const;  // one line
};

class FolioControl {
public:
    explicit FolioControl(platform::Machine& machine) : machine_(machine) {}
    static FolioControl& of(platform::Machine& machine);

    // Starts the program from its file (WinExec, with `arguments` after
    // the path) unless it runs already; "" once it reads its messages, or
    // why it could not start. From a task of the machine.
    std::string start(Product product, const std::string& arguments = "", int show = 1);

    bool running(Product product) const { return slot(product).app != nullptr; }
    HWND window(Product product) const { return slot(product).window; }

    // Runs `fn` on the program's stack: at once from its own task,
    // otherwise while the caller waits. False when the program does not run
    // or ended before `fn` could run.
    bool inFolio(Product product, const std::function<void(FolioApplication&)>& fn, const std::string& what);

    // Waits (in virtual time) until the program has taken what was posted
    // to it before: a probe posted after it comes back. False when the
    // program does not run or ended meanwhile.
    bool waitIdle(Product product);
    // For the program: the probe arrived.
    void probeTaken(Product product) { ++slot(product).probesTaken; }

    const std::vector<FolioEvent>& events(Product product) const { return slot(product).events; }
    std::vector<FolioEvent> events(Product product, const std::string& what) const;
    void clearEvents(Product product) { slot(product).events.clear(); }

    // For the program.
    void attach(Product product, FolioApplication* app, HWND window, HTASK task);
    void detach(Product product);
    void record(Product product, FolioEvent event) { slot(product).events.push_back(std::move(event)); }

private:
    struct Slot {
        FolioApplication* app = nullptr;
        HWND window = 0;
        HTASK task = 0;
        std::vector<FolioEvent> events;
        uint64_t probesTaken = 0;
    };
    Slot& slot(Product product) { return slots_[product == Product::Views ? 0 : 1]; }
    const Slot& slot(Product product) const { return slots_[product == Product::Views ? 0 : 1]; }

    platform::Machine& machine_;
    Slot slots_[2];
};

}  // namespace standin::folio
