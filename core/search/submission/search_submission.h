// Sending a composed search to the research client: library and file, the
// answer screen's check with the Abort/Retry/Ignore prompt, the search
// itself; and the list filler that shows one section of a settings file.
#pragma once

#include "core/search/submission/list_filler.h"
#include "core/session/library_state.h"

namespace core {

enum class SubmitResult : int { Sent = 0, Failed = 1, Retry = 2 };

// The search request block must be composed. Sent also when the user chose
// to switch to the research client.
SubmitResult submitSearch(LibraryState& state, SessionRecord& session);

// The Update search: no library and file step; ends the research dialog
// itself.
void submitUpdateSearch(LibraryState& state, SessionRecord& session);

}  // namespace core
