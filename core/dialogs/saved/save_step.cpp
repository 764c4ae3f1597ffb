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

bool runSaveSearchStep(HINSTANCE module, config::ConfigState& config, MonitorState& monitor, SessionSlot& slot,
                       SessionRecord& session, HWND researchDialog, SearchFunction function)
{
    using namespace saved;
    const char* file = savedSearchFile(config);
    const int mode = static_cast<int>(config::readSaveSearchMode(file));
    if (mode == kSaveNever)
        return true;
    const SavedSearchStore store(file);
    std::string name = defaultSearchName(defaultNameFieldsFrom(researchDialog, function));
    if (decideSave(mode, name, store.has(name)) == SaveDecision::AskForName) {
        const SaveDialogResult answer =
            runSaveSearchDialog(module, monitor, slot, researchDialog, name, mode, store, file);
        if (answer.answer == SaveAnswer::Cancel)
            return false;
        if (answer.answer == SaveAnswer::DontSave)
            return true;
        name = answer.name;
    }
    const auto search = searchFromResearchDialog(researchDialog, function, session.serviceMask, name, savedDateToday());
    store.write(name, search->value(), [&] {
        const std::string text = resourceString(module, kTooManySearches);
        const std::string caption = resourceString(module, kTessalineCaption);
        return showMessage(module, monitor, slot, researchDialog, text.c_str(), caption.c_str(),
                           MB_OKCANCEL | MB_ICONINFORMATION) == IDOK;
    });
    return true;
}

}  // namespace core
