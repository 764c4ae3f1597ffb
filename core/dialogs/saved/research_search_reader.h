// What the save step takes from the research dialog: the fields of the
// proposed name and the search to save, read from the dialog's controls as
// they show.
#pragma once

#include "core/dialogs/research/search_function.h"
#include "core/saved_search/save_decision.h"
#include "core/saved_search/srch_obj.h"
#include "platform/kernel/types.h"

#include <cstdint>
#include <memory>
#include <string>

namespace core::saved {

saved::SearchFunction savedFunctionOf(core::SearchFunction function);

DefaultNameFields defaultNameFieldsFrom(HWND researchDialog, core::SearchFunction function);

// The search about to run, under `name`, dated `date`. A citation's flags
// are the session's service mask just stored and 16 when Selective Display
// is checked; its application is the text of the selected target, when one
// is selected.
std::unique_ptr<CSrchObj> searchFromResearchDialog(HWND researchDialog, core::SearchFunction function,
                                                   uint16_t serviceMask, std::string name, std::string date);

// Today's date as a saved search carries it, from the clock of day.
std::string savedDateToday();

}  // namespace core::saved
