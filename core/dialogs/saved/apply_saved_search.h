// Putting a chosen saved search into the research dialog: its page through
// the tab switcher, its fields through the dialog's controls, and the run
// buttons made to agree.
#pragma once

#include "core/dialogs/research/search_function.h"
#include "core/dialogs/saved/select_search_dialog.h"
#include "core/session/library_state.h"

namespace core::saved {

// The page a saved search belongs to: Get for a citation with QUIRASTAT.
core::SearchFunction functionOf(const CSrchObj& search);

// `refillViews`: the dialog was opened on the saved searches (modes 5 and
// 7), so its view list is filled for the function here.
void applySavedSearch(HINSTANCE module, config::ConfigState& config, HWND researchDialog, const SearchChoice& choice,
                      bool refillViews);

// Retrieve and the three Search buttons as the fields now allow.
void recomputeRunButtons(HWND researchDialog, core::SearchFunction function);

}  // namespace core::saved
