// The "Select Saved Search" dialog (2000): the saved searches of the file
// (or the one a caller handed over), the client and source choices, what
// the selected search holds, Delete and Delete All.
//
// Opening drops from the file every entry whose value cannot be read as a
// saved search; values of 9 characters or fewer are no saved searches and
// are neither listed nor touched. A caller's text is parsed alone, under
// the name "Update", and accepted at once without the dialog showing.
#pragma once

#include "core/saved_search/saved_kind.h"
#include "core/saved_search/srch_obj.h"
#include "core/session/library_state.h"

#include <memory>
#include <optional>
#include <string>

namespace core::saved {

struct SearchChoice {
    std::unique_ptr<CSrchObj> search;  // null: closed without a choice
    std::string client;                // the client and source the lists showed
    std::string source;
    SavedSearchMarks marks;  // from the caller's kind letter
};

struct SelectDialogSetup {
    const char* file = nullptr;             // QUIRA-VK.INI
    std::optional<std::string> callerText;  // a saved search handed over by the caller
    bool clientFromValidation = false;      // the research client's Validation is set
};

SearchChoice runSelectSearchDialog(HINSTANCE module, MonitorState& monitor, SessionSlot& slot, HWND owner,
                                   const SelectDialogSetup& setup);

}  // namespace core::saved
