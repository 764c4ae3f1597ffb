/*
 * Starts a Folio program and reaches into it through one slot per product, which holds its
 * application, frame window, task, events and probe count. A program counts as running from its
 * call to attach until detach. In between, inFolio runs work on the program's own stack, and
 * waitIdle posts a probe to its frame and waits for the count to rise.
 */
#include "standins/folio/folio_control.h"

#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/user/user.h"

#include <sstream>

namespace standin::folio {

std::string FolioEvent::text() const
{
    std::ostringstream line;
    line << what;
    if (!detail.empty())
        line << " " << detail;
    line << " -> " << result;
    return line.str();
}

FolioControl& FolioControl::of(platform::Machine& machine) { return machine.service<FolioControl>(); }

std::string FolioControl::start(Product product, const std::string& arguments, int show)
{
    if (running(product))
        return {};
    const ProductProfile& profile = profileOf(product);
    std::string commandLine = profile.programPath;
    if (!arguments.empty())
        commandLine += " " + arguments;
    // WinExec reports failure as a value below 32, which goes into the message as the error
    // number.
    UINT result = WinExec(commandLine.c_str(), static_cast<UINT>(show));
    if (result < 32)
        return "cannot start " + std::string(profile.programPath) + " (error " + std::to_string(result) + ")";
    // A good WinExec result only shows that the program was launched; the slot shows whether it is
    // still attached.
    if (!running(product))
        return std::string(profile.programPath) + " ended as it started";
    return {};
}

bool FolioControl::inFolio(Product product, const std::function<void(FolioApplication&)>& fn, const std::string& what)
{
    Slot& s = slot(product);
    platform::Task* task = s.app ? machine_.scheduler().find(s.task) : nullptr;
    if (!task)
        return false;
    // The application is looked up again on its own stack: it may have
    // ended while the work waited.
    bool ran = false;
    bool reached = machine_.scheduler().callIn(
        *task,
        [&] {
            if (s.app) {
                fn(*s.app);
                ran = true;
            }
        },
        what);
    // Reaching the task is not enough: after a detach the lambda skips fn and ran stays false.
    return reached && ran;
}

bool FolioControl::waitIdle(Product product)
{
    Slot& s = slot(product);
    if (!s.app)
        return false;
    // Read before posting, so that a probe taken at once still counts: from 4, the wait ends at 5,
    // or when detach clears app.
    const uint64_t before = s.probesTaken;
    PostMessage(s.window, kIdleProbe, 0, 0);
    machine_.scheduler().wait(platform::TaskState::Event, "Folio takes its messages",
                              [&] { return s.probesTaken > before || !s.app; });
    return s.app != nullptr;
}

std::vector<FolioEvent> FolioControl::events(Product product, const std::string& what) const
{
    std::vector<FolioEvent> out;
    for (const FolioEvent& e : slot(product).events)
        if (e.what == what)
            out.push_back(e);
    return out;
}

void FolioControl::attach(Product product, FolioApplication* app, HWND window, HTASK task)
{
    Slot& s = slot(product);
    s.app = app;
    s.window = window;
    s.task = task;
}

// Leaves events and probesTaken alone, so the count carries on into the next run.
void FolioControl::detach(Product product)
{
    Slot& s = slot(product);
    s.app = nullptr;
    s.window = 0;
    s.task = 0;
}

}  // namespace standin::folio
