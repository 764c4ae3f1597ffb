// `tessaline run --shots DIR`: a PNG of each dialog (a top-level window of
// class "#32770": the system's dialogs, message boxes, the file dialogs) the
// first time it is activated, which a dialog is as it first shows, with its
// controls made and initialised. Files are numbered in the order the
// dialogs came: "001-QUIRA-MERVA_Tessaline.png".
//
// It watches through a system-wide WH_CBT hook of the task that starts it,
// so while it runs the machine counts one hook more (Resources().hook) and
// a CBT hook installed later that does not call the next one hides the
// dialogs it sees from it.
#pragma once

#include "platform/kernel/types.h"

#include <filesystem>
#include <set>
#include <string>

namespace platform {
class Machine;
}

namespace host {

class DialogShots {
public:
    explicit DialogShots(platform::Machine& machine) : machine_(machine) {}
    static DialogShots& of(platform::Machine& machine);

    // From a task of the machine; the hook lives as long as that task.
    // False when the hook could not be installed.
    bool start(const std::filesystem::path& folder);
    void stop();

    // Called by the hook. A handle comes again for another window once its
    // window is destroyed, so it is forgotten then.
    void activating(HWND window);
    void destroying(HWND window);
    uint32_t hook() const { return hook_; }

    int taken() const { return taken_; }
    // Why the last picture could not be written ("" when it could).
    const std::string& lastError() const { return lastError_; }

private:
    platform::Machine& machine_;
    std::filesystem::path folder_;
    uint32_t hook_ = 0;
    std::set<HWND> seen_;
    int taken_ = 0;
    std::string lastError_;
};

}  // namespace host
