// The message window: shows the research client's screen, modal to the
// research dialog (or the caller), when a citation service found nothing.
#pragma once

#include "core/session/library_state.h"

namespace core {

// Runs the window's own message loop until the user closes it. Nothing when
// the user has cancelled the retrieval.
void showMessageWindow(LibraryState& state, SessionRecord& session);

}  // namespace core
