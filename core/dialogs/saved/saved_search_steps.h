// The research dialog's two steps with saved searches: offering to save the
// request about to run, and the "Select Saved Search" list that applies a
// saved search to the dialog (and may run it at once).
//
// Both work on the research dialog through its controls and the tab switcher
// (TABSWITCH), as the dialog's fields are its controls' texts.
#pragma once

#include "core/dialogs/research/search_function.h"
#include "core/dialogs/research/research_controls.h"
#include "core/session/library_state.h"

namespace core {

// QUIRA-VK.INI as the session names it.
const char* savedSearchFile(const config::ConfigState& config);

// Before `function` runs (not in replay mode), after the session's service
// mask was stored. False when the user cancelled: the dialog stays open and
// runs nothing.
bool runSaveSearchStep(HINSTANCE module, config::ConfigState& config, MonitorState& monitor, SessionSlot& slot,
                       SessionRecord& session, HWND researchDialog, SearchFunction function);

enum class SearchListOutcome {
    Nothing,  // closed, or nothing applied
    Applied,  // the dialog's page and fields now hold the saved search
    Ran,      // applied and run at once; the research dialog may have ended
};

// Search List... and the opening modes 5 and 7 (`replay`: the session's
// request text is the saved search to apply, without showing the list).
// With `closeOnNothing` (mode 5), closing the list ends the research dialog
// with 0. A saved search handed over with a run-at-once letter is run by
// pressing the dialog's Enter key (IDOK), after
// core::research::kEnterUpdateModeMessage for an Update Infobase search.
SearchListOutcome runSearchListStep(HINSTANCE module, config::ConfigState& config, MonitorState& monitor,
                                    SessionSlot& slot, SessionRecord& session, HWND researchDialog, bool replay,
                                    bool closeOnNothing);

}  // namespace core
