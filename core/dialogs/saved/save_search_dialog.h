// The "Save this Search?" dialog (110): the proposed name, the
// SaveSearchMode radios, Save, Don't Save and Cancel.
//
// Save, Enter, Don't Save and Cancel all write SaveSearchMode from the
// radios (a refused name writes nothing and keeps the dialog open).
#pragma once

#include "core/dialogs/saved/saved_search_store.h"
#include "core/session/library_state.h"

#include <string>

namespace core::saved {

enum class SaveAnswer { Save, DontSave, Cancel };

struct SaveDialogResult {
    SaveAnswer answer = SaveAnswer::Cancel;
    std::string name;  // for Save: the name entered
};

SaveDialogResult runSaveSearchDialog(HINSTANCE module, MonitorState& monitor, SessionSlot& slot, HWND owner,
                                     const std::string& proposedName, int saveSearchMode, const SavedSearchStore& store,
                                     const char* file);

}  // namespace core::saved
