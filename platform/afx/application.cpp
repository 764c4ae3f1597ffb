#include "platform/afx/application.h"

#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/message_api.h"
#include "platform/user/message_pump.h"
#include "platform/user/window_api.h"

#include <algorithm>

namespace afx {

int Application::run()
{
    return platform::user::runMessageLoop([this](MSG& msg) { return preTranslateMessage(msg); });
}

bool Application::preTranslateMessage(MSG& msg)
{
    std::erase_if(modeless_, [](HWND h) { return !IsWindow(h); });
    // The loop runs over a copy because IsDialogMessage can run handlers that add or remove
    // dialogs, which would invalidate an iterator into modeless_.
    for (HWND dialog : std::vector<HWND>(modeless_))
        if (IsWindow(dialog) && IsDialogMessage(dialog, &msg))
            return true;
    return false;
}

int Application::runProgram(HINSTANCE instance, LPSTR commandLine, int show)
{
    instance_ = instance;
    commandLine_ = commandLine ? commandLine : "";
    show_ = show;
    if (!initInstance())
        return exitInstance();
    int code = run();
    int exit = exitInstance();
    // A quit code of 0 with an exitInstance of 5 gives 5; an exitInstance of 0 lets the quit code
    // through.
    return exit != 0 ? exit : code;
}

BOOL Application::attachLibrary(HINSTANCE instance)
{
    instance_ = instance;
    return initInstance() ? TRUE : FALSE;
}

void Application::detachLibrary() { exitInstance(); }

void Application::addModeless(HWND dialog)
{
    if (std::find(modeless_.begin(), modeless_.end(), dialog) == modeless_.end())
        modeless_.push_back(dialog);
}

void Application::removeModeless(HWND dialog) { std::erase(modeless_, dialog); }

}  // namespace afx
