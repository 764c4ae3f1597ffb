// When every chosen service has been delivered: the research client is
// signed off or closed as the user asked, and a logon ID this session
// wrote into it is emptied again.
#pragma once

#include "core/session/library_state.h"

namespace core {

// Safe to run again: each step clears what asked for it.
void wrapUpRetrieval(LibraryState& state, SessionRecord& session);

}  // namespace core
