// The application object of a program or library built on the framework
// (in place of the MFC 2.x application class): the module's instance, its
// command line and show command, InitInstance at the start, the message
// loop of a program, ExitInstance at the end.
//
// An application object lives in its module's instance state (a library's
// ModuleInstance, a program's per-task instance), never in a global. A
// program's WinMain calls runProgram; a library's LibMain and WEP call
// attachLibrary and detachLibrary.
#pragma once

#include "platform/user/user_types.h"

#include <string>
#include <vector>

namespace afx {

class Application {
public:
    virtual ~Application() = default;

    // False refuses the start (a program ends at once, a library does not load).
    virtual bool initInstance() { return true; }
    // The program's exit code.
    virtual int exitInstance() { return 0; }
    // The message loop: until WM_QUIT; the quit message's code is the result.
    virtual int run();
    // A message before it is translated and dispatched; true when it was
    // handled (by default: by one of the modeless dialogs).
    virtual bool preTranslateMessage(MSG& msg);

    int runProgram(HINSTANCE instance, LPSTR commandLine, int show);
    BOOL attachLibrary(HINSTANCE instance);
    void detachLibrary();

    HINSTANCE instance() const { return instance_; }
    const std::string& commandLine() const { return commandLine_; }
    int showCommand() const { return show_; }

    // Modeless dialogs whose keys the message loop passes to IsDialogMessage.
    void addModeless(HWND dialog);
    void removeModeless(HWND dialog);

private:
    HINSTANCE instance_ = 0;
    std::string commandLine_;
    int show_ = 0;
    std::vector<HWND> modeless_;
};

}  // namespace afx
