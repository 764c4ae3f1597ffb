#include "core/dialogs/catalogue/source_catalogue.h"

#include "core/dialogs/about/about_box.h"
#include "core/dialogs/catalogue/source_catalogue_dialog.h"
#include "platform/user/dialogs/dialog_api.h"

namespace core::catalogue {

int chooseSource(LibraryState& state, HWND owner, const std::string& title, std::string& source)
{
    // F1 presses Help here too. The research dialog's hook serves while it
    // runs; opened from anywhere else, the catalogue brings its own.
    const bool ownHelpHook = state.dialogs.helpHook == 0;
    if (ownHelpHook)
        installHelpHook(state.module, state.dialogs);
    int answer = -1;
    {
        SourceCatalogueDialog dialog(state.module, state.config, state.monitor, state.session, owner, title, source);
        answer = dialog.doModal();
        if (answer == IDOK)
            source = dialog.source();
    }
    if (ownHelpHook)
        removeHelpHook(state.dialogs);
    return answer == IDOK || answer == -1 ? answer : IDCANCEL;
}

}  // namespace core::catalogue
