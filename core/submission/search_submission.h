// Sending a composed search to the research client: library and file, the
// answer screen's check with the Abort/Retry/Ignore prompt, the search
// itself; and the list filler that shows one section of a settings file.
//
// Both submissions set the session's operationStarted, show the wait
// cursor and block input to the research dialog while they drive the
// client, and put both back before they return.
#pragma once

#include "core/submission/list_filler.h"
#include "core/session/library_state.h"

namespace core {

enum class SubmitResult : int { Sent = 0, Failed = 1, Retry = 2 };

// The search request block must be composed. Sent also when the user chose
// to switch to the research client. Failed after the messages were shown
// (none when the user gave up at the refusal prompt or cancelled). Retry:
// the research dialog stays open with its fields as typed.
// Takes the whole LibraryState: a search signs on, chooses its source and runs.
SubmitResult submitSearch(LibraryState& state, SessionRecord& session);

// The research dialog's results for the Update search.
inline constexpr int kUpdateSent = 3;
inline constexpr int kUpdateFailed = -1;

// The Update search: no library and file step; ends the research dialog
// itself with kUpdateSent or kUpdateFailed (without a message when the
// client could not be made ready).
void submitUpdateSearch(LibraryState& state, SessionRecord& session);

}  // namespace core
