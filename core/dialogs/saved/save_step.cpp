// The save step of saved_search_steps.h.
#include "core/config/config_files.h"
#include "core/config/options.h"
#include "core/saved_search/save_decision.h"
#include "core/dialogs/saved/dialog_controls.h"
#include "core/dialogs/saved/research_search_reader.h"
#include "core/dialogs/saved/save_search_dialog.h"
#include "core/dialogs/saved/saved_search_ids.h"
#include "core/dialogs/saved/saved_search_steps.h"
#include "core/dialogs/saved/saved_search_store.h"
#include "core/session/error_box.h"
#include "platform/user/dialogs/dialog_api.h"

namespace core {

const char* savedSearchFile(const config::ConfigState& config) { return config.chosenFile(); }

bool runSaveSearchStep(LibraryState& state, SessionRecord& session, HWND researchDialog, SearchFunction function)
{
    using namespace saved;
    const char* file = savedSearchFile(state.config);
    const int mode = static_cast<int>(config::readSaveSearchMode(file));
    if (mode == kSaveNever)
        return true;
    const SavedSearchStore store(file);
    std::string name = defaultSearchName(defaultNameFieldsFrom(researchDialog, function));
    if (decideSave(mode, name, store.has(name)) == SaveDecision::AskForName) {
        const SaveDialogResult answer =
            runSaveSearchDialog(state.module, state.monitor, state.session, researchDialog, name, mode, store, file);
        if (answer.answer == SaveAnswer::Cancel)
            return false;
        if (answer.answer == SaveAnswer::DontSave)
            return true;
        name = answer.name;
    }
    const auto search = searchFromResearchDialog(researchDialog, function, session.serviceMask, name, savedDateToday());
    store.write(name, search->value(), [&] {
        const std::string text = resourceString(state.module, kTooManySearches);
        const std::string caption = resourceString(state.module, kTessalineCaption);
        return showMessage(state.module, state.monitor, state.session, researchDialog, text.c_str(), caption.c_str(),
                           MB_OKCANCEL | MB_ICONINFORMATION) == IDOK;
    });
    return true;
}

}  // namespace core
