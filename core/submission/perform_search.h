// Sending the composed search itself: the block's request and view command
// in the command for its kind, then the wait until the client is READY.
#pragma once

#include "core/search/search_command.h"
#include "core/session/library_state.h"

namespace core {

// True when the research client took the command and reported READY.
// The status line names the block's type while it runs.
bool performSearch(LibraryState& state, SessionRecord& session, search::CommandStyle style);

}  // namespace core
