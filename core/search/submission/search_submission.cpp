#include "core/search/submission/search_submission.h"

namespace core {

// Not written yet: submission. Until it is, a search fails after
// composition.
SubmitResult submitSearch(LibraryState&, SessionRecord&) { return SubmitResult::Failed; }

void submitUpdateSearch(LibraryState&, SessionRecord&) {}

}  // namespace core
