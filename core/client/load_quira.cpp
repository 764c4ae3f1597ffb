#include "core/client/load_quira.h"

#include "core/client/client_interface.h"
#include "core/client/client_link.h"
#include "core/client/dde_link.h"
#include "core/resources/string_ids.h"
#include "core/session/error_box.h"
#include "core/session/library_state.h"
#include "core/session/status_display.h"
#include "core/text/text_helpers.h"
#include "platform/kernel/modules.h"
#include "platform/kernel/resources_api.h"
#include "platform/kernel/tasks_api.h"
#include "platform/user/user.h"

#include <string>

namespace core {
namespace {

HWND clientWindow() { return FindWindow(client::kWindowClass, client::kWindowTitle); }

HWND sessionOwner(SessionSlot& slot, HWND active)
{
    return active != 0 ? active : (slot.exists() ? slot.record->callerWindow : 0);
}

int16_t startClient(LibraryState& state, HWND active)
{
    state.link.clientRunning = false;
    if (state.session.exists()) {
        char opening[kTextBytes] = {};
        LoadString(state.module, strings::kOpeningClient, opening, sizeof opening);
        showStatus(state.module, state.session, opening, 0, Beep::No);
    }
    std::string path =
        state.config.applications.pathByType(client::kProgramAppType).substr(0, client::kProgramPathChars);
    path += client::kStartArgument;
    bool started = !path.empty() && WinExec(path.c_str(), SW_SHOWMINIMIZED) > 32;
    const DWORD startMs = GetTickCount();
    {
        platform::user::MessagePump pump;
        while (started && clientWindow() == 0) {
            if (GetTickCount() - startMs > kClientWindowWaitSeconds * 1000) {
                started = false;
                break;
            }
            dispatchOneMessage(state.session, pump);
        }
    }
    if (!started) {
        SetActiveWindow(active);
        showError(state.module, state.monitor, state.session, sessionOwner(state.session, active),
                  strings::kClientStartFailed);
        return 0;
    }
    state.link.clientRunning = true;
    if (state.session.exists())
        disconnect(state.link, *state.session.record);
    uninitialiseDde(state.link);
    initialiseDde(state.link);
    SetActiveWindow(active);
    return 1;
}

}  // namespace
}  // namespace core

extern "C" int16_t QUIRALOADQUIRA()
{
    using namespace core;
    LibraryState& state = libraryState();
    const HWND active = GetActiveWindow();
    if (GetModuleHandle(client::kModuleName) != 0) {
        ShowWindow(clientWindow(), SW_SHOWMINNOACTIVE);
        SetActiveWindow(active);
        state.link.clientRunning = true;
        return 1;
    }
    return startClient(state, active);
}
