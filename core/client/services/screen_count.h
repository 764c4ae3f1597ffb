// How many screens the current document has: the service's page-count
// screen (its first screen for Riru-Viva) is scanned for the service's
// markers, and the count read where the marker says it stands.
#pragma once

#include "core/session/library_state.h"

namespace core {

// The scan stops at the first line the client does not have.
inline constexpr int kLastScanLine = 79;

// Sets screenCount. A count of 0 (or a failed page-count command) shows
// the client's screen in the message window and fails.
bool readScreenCount(LibraryState& state, SessionRecord& session);

}  // namespace core
