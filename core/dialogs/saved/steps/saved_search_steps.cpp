#include "core/dialogs/saved/steps/saved_search_steps.h"

namespace core {

// Not written yet: the saved-search dialogs. Until they are, a run goes on
// without offering to save, and the saved-search list shows nothing.
bool runSaveSearchStep(LibraryState&, SessionRecord&, HWND, SearchFunction) { return true; }

SearchListOutcome runSearchListStep(LibraryState&, SessionRecord&, HWND, bool, bool)
{
    return SearchListOutcome::Nothing;
}

}  // namespace core
