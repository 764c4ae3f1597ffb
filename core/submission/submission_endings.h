// How a submission ends for the user: the research client in front,
// maximised, to read the results; or the communication error, named with
// the search's title.
#pragma once

#include "core/session/library_state.h"

namespace core {

// The research client's window made active and maximised.
void bringResearchClientForward();

// Error 1031 with the block's title as its second paragraph, owned by the
// active window; nothing when the user cancelled in the progress window.
void reportCommunicationError(LibraryState& state, SessionRecord& session);

}  // namespace core
