// The library as the machine loads it: its export table, its data segment
// and its exit procedure.
#include "dlgtrap/dlgtrap.h"
#include "dlgtrap/dlgtrap_state.h"

#include "platform/kernel/export_binding.h"
#include "platform/user/user.h"

namespace dlgtrap {

namespace {

// The last free: no dialog may keep a procedure of a library that is gone,
// and no catch may leave its hook.
void exitLibrary()
{
    DlgtrapState* state = dlgtrapState();
    if (!state)
        return;
    restoreOriginalProcedures(*state);
    if (state->hook)
        UnhookWindowsHookEx(state->hook);
    state->hook = 0;
}

platform::Image makeImage()
{
    using platform::exportOf;
    platform::Image image = platform::libraryImage(kModuleName, kModuleName);
    image.exports = {
        exportOf<&DHSTARTQUIRATOOLBAR>("DHSTARTQUIRATOOLBAR", 2),
        exportOf<&DHPAUSE>("DHPAUSE", 4),
        exportOf<&DHCOUNTDOWNPROC>("DHCOUNTDOWNPROC", 5),
        exportOf<&DHSETINFOBASETITLE>("DHSETINFOBASETITLE", 6),
        exportOf<&HOOKNEXTDIALOG>("HOOKNEXTDIALOG", 8),
        exportOf<&FOLIOWNDPROC>("FOLIOWNDPROC", 9),
        exportOf<&DLGTRAPPROC>("DLGTRAPPROC", 10),
        exportOf<&DHQUIRADOWNLOADTOFILE>("DHQUIRADOWNLOADTOFILE", 11),
        exportOf<&QUIRAWNDPROC>("QUIRAWNDPROC", 12),
    };
    // The hook, procedure and flag fields start cleared with the instance.
    image.makeInstance = [] { return std::make_unique<DlgtrapState>(); };
    image.libMain = [](HINSTANCE) -> BOOL { return TRUE; };
    image.wep = exitLibrary;
    return image;
}

}  // namespace

const platform::Image& dlgtrapImage()
{
    static const platform::Image image = makeImage();
    return image;
}

platform::Manifest dlgtrapManifest() { return platform::moduleManifest(kLibraryPath, dlgtrapImage()); }

}  // namespace dlgtrap
