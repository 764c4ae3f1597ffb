// How many documents a service found, learnt from the research client's
// answer screen; QUIRASEE and QUIRASTAT also keep the description of what
// they found (the list above the rule) in the session's description.
#pragma once

#include "core/session/library_state.h"

namespace core {

// Sets documentsFound. A count of 0 shows the client's screen in the
// message window and fails; for RUZARUV'U it also sets ruzaruvuFoundNothing.
bool countDocuments(LibraryState& state, SessionRecord& session);

}  // namespace core
