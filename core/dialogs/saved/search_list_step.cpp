// The Search List step of saved_search_steps.h.
#include "core/config/config_snapshot.h"
#include "core/dialogs/saved/apply_saved_search.h"
#include "core/dialogs/research/research_controls.h"
#include "core/dialogs/saved/saved_search_steps.h"
#include "core/dialogs/saved/select_search_dialog.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

namespace core {

SearchListOutcome runSearchListStep(LibraryState& state, SessionRecord& session, HWND researchDialog, bool replay,
                                    bool closeOnNothing)
{
    saved::SelectDialogSetup setup;
    setup.file = savedSearchFile(state.config);
    if (replay)
        setup.callerText = session.requestText ? session.requestText : "";
    setup.clientFromValidation = config::readValidationMode(state.config.settings.clientIniPath.c_str()) != 0;

    const saved::SearchChoice choice =
        saved::runSelectSearchDialog(state.module, state.monitor, state.session, researchDialog, setup);
    if (!choice.search) {
        if (closeOnNothing)
            EndDialog(researchDialog, 0);
        return SearchListOutcome::Nothing;
    }
    saved::applySavedSearch(state.module, state.config, researchDialog, choice, replay || closeOnNothing);
    if (!choice.marks.runAtOnce)
        return SearchListOutcome::Applied;
    if (choice.marks.update)
        SendMessage(researchDialog, core::research::kEnterUpdateModeMessage, 0, 0);
    SendMessage(researchDialog, WM_COMMAND, IDOK, MAKELPARAM(GetDlgItem(researchDialog, IDOK), BN_CLICKED));
    return SearchListOutcome::Ran;
}

}  // namespace core
