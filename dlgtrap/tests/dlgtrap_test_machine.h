// A fresh machine with the default configuration files, the research
// client, the toolbar and DLGTRAP installed, and a macro task that loads the
// library and calls its exports the way the shipped macros do.
#pragma once

#include "dlgtrap/dlgtrap.h"

#include "platform/kernel/machine.h"
#include "platform/kernel/modules.h"
#include "platform/user/dialogs/dialog_steps.h"
#include "platform/user/scripted_user.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace dlgtrap::tests {

using StartProc = int16_t (*)();
using PauseProc = int16_t (*)(int16_t);
using HookProc = HWND (*)(WNDPROC, HWND, int16_t);
using TitleProc = HWND (*)(HWND, const char*);
using DownloadProc = HWND (*)(const char*);

// The loaded library: its exports as a macro finds them.
struct Library {
    HINSTANCE handle = 0;

    template <typename F>
    F proc(const char* name) const
    {
        FARPROC p = GetProcAddress(handle, name);
        EXPECT_NE(p, nullptr) << name << " is not exported";
        return reinterpret_cast<F>(p);
    }
    int16_t startToolbar() const { return proc<StartProc>("dhStartQuiraToolbar")(); }
    int16_t pause(int16_t count) const { return proc<PauseProc>("dhPause")(count); }
    HWND hookNextDialog(WNDPROC procedure, HWND window, int16_t command) const
    {
        return proc<HookProc>("HOOKNEXTDIALOG")(procedure, window, command);
    }
    HWND setInfobaseTitle(HWND window, const char* title) const
    {
        return proc<TitleProc>("DHSETINFOBASETITLE")(window, title);
    }
    HWND downloadToFile(const char* name) const { return proc<DownloadProc>("DHQUIRADOWNLOADTOFILE")(name); }
};

class DlgtrapMachine {
public:
    DlgtrapMachine();

    // Runs body in the macro's task with DLGTRAP loaded; the users it
    // started finish before the library is freed.
    void run(const std::function<void(const Library&)>& body);

    // Starts a user in a task of its own, acting while the macro's calls run.
    void user(std::function<void(platform::user::ScriptedUser&, platform::user::DialogSteps&)> fn);
    // A user that answers the next `count` message boxes with OK, keeping
    // what each showed in `seenBoxes`.
    void answerBoxes(int count);

    // The command lines WinExec was given, in order.
    std::vector<std::string> starts();
    // Dispatches the calling task's messages until `done` holds.
    static void pumpUntil(const std::function<bool()>& done);
    // Closes the program whose main window has this class and waits until
    // its module is gone.
    void closeProgram(const char* windowClass, const char* module);
    void closeRunningPrograms();

    int live(const std::string& kind) { return machine.accounting().snapshot()[kind]; }

    platform::Machine machine;
    std::vector<platform::user::MessageBoxSeen> seenBoxes;

private:
    std::vector<HTASK> users_;
};

// A top-level window standing for the macro's program (its caller window).
HWND makeCallerWindow(const char* title = "Microsoft Word - Document1");

}  // namespace dlgtrap::tests
