#include "core/session/library_lifecycle.h"

#include "core/delivery/macro_functions/macro_results.h"
#include "core/config/config_files.h"
#include "core/resources/bitmaps/dialog_bitmaps.h"
#include "core/session/end_session.h"
#include "core/session/error_box.h"
#include "core/session/quira_vk_image.h"
#include "core/session/session_clock.h"
#include "platform/kernel/modules.h"
#include "platform/gdi/gdi.h"
#include "platform/shell/ctl3d.h"
#include "platform/user/module_images.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

namespace core {

namespace {

using InitTabSwitcherProc = int16_t (*)(HINSTANCE);

constexpr const char* kTabControlClasses[] = {"TSWCTRL", "TSWBDRCTRL"};

// The tab controls of this library's dialogs. The tab dialog library is
// loaded before this one (it is linked at load time); a registration it
// refuses leaves the dialogs without tabs, which they show as they can.
void registerTabControls(HINSTANCE instance)
{
    const HMODULE tabsheet = GetModuleHandle(kTabsheetModule);
    if (auto init = reinterpret_cast<InitTabSwitcherProc>(GetProcAddress(tabsheet, "INITTABSWITCHER")))
        init(instance);
}

}  // namespace

BOOL startLibrary(LibraryState& state, HINSTANCE instance)
{
    state.module = instance;
    if (config::loadApplicationTable(state.config.applications, config::kConfigFile) ==
        config::ApplicationsLoad::NoSection)
        showMessage(state.module, state.monitor, state.session, 0, config::kNoApplicationsWarning,
                    config::kNoApplicationsCaption, MB_OK | MB_ICONASTERISK);
    state.outside.toolbarWindow = 0;
    for (int i = 0; i < kDialogBitmapCount; ++i)
        state.dialogs.bitmaps[static_cast<size_t>(i)] =
            LoadBitmap(instance, MAKEINTRESOURCE(static_cast<WORD>(kFirstDialogBitmap + i)));
    Ctl3dRegister(instance);
    registerTabControls(instance);
    return TRUE;
}

void stopLibrary(LibraryState& state)
{
    endSession(state, EndingBy::LibraryExit);
    // Ending the session at the exit leaves the periodic timer, but its
    // procedure is this library's: once the library is gone a tick would
    // call into nothing, so the timer goes here, with the library.
    stopSessionClock(state.monitor);
    // The file list is shareable memory of the library's, so nothing else
    // frees it.
    macro::releaseMacroFunctions(state.delivery.macroFunctions);
    for (HBITMAP& bitmap : state.dialogs.bitmaps) {
        if (bitmap != 0)
            DeleteObject(bitmap);
        bitmap = 0;
    }
    Ctl3dUnregister(state.module);
    for (const char* name : kTabControlClasses)
        UnregisterClass(name, state.module);
}

}  // namespace core
