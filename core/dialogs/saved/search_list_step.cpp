// The Search List step of saved_search_steps.h.
#include "core/config/config_snapshot.h"
#include "core/dialogs/saved/apply_saved_search.h"
#include "core/dialogs/research/research_controls.h"
#include "core/dialogs/saved/saved_search_steps.h"
#include "core/dialogs/saved/select_search_dialog.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

namespace core {

SearchListOutcome runSearchListStep(HINSTANCE module, config::ConfigState& config, MonitorState& monitor,
                                    SessionSlot& slot, SessionRecord& session, HWND researchDialog, bool replay,
                                    bool closeOnNothing)
{
    saved::SelectDialogSetup setup;
    setup.file = savedSearchFile(config);
    if (replay)
        setup.callerText = session.requestText ? session.requestText : "";
    setup.clientFromValidation = config::readValidationMode(config.settings.clientIniPath.c_str()) != 0;

    const saved::SearchChoice choice = saved::runSelectSearchDialog(module, monitor, slot, researchDialog, setup);
    if (!choice.search) {
        if (closeOnNothing)
            EndDialog(researchDialog, 0);
        return SearchListOutcome::Nothing;
    }
    saved::applySavedSearch(module, config, researchDialog, choice, replay || closeOnNothing);
    if (!choice.marks.runAtOnce)
        return SearchListOutcome::Applied;
    if (choice.marks.update)
        SendMessage(researchDialog, core::research::kEnterUpdateModeMessage, 0, 0);
    SendMessage(researchDialog, WM_COMMAND, IDOK, MAKELPARAM(GetDlgItem(researchDialog, IDOK), BN_CLICKED));
    return SearchListOutcome::Ran;
}

}  // namespace core
