#include "core/search/submission/search_submission.h"

namespace core {

// Not written yet: submission and the list filler. Until they are, a
// search fails after composition and the favourite sources stay empty.
SubmitResult submitSearch(LibraryState&, SessionRecord&) { return SubmitResult::Failed; }

void submitUpdateSearch(LibraryState&, SessionRecord&) {}

bool fillListFromSection(HWND, const char*, const char*) { return false; }

}  // namespace core
