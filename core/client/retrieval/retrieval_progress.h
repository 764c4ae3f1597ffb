// The progress window of a retrieval, opened when the first document is
// about to be delivered (and by the download delivery once it knows its
// target file): it shows where the retrieval stands and lets the user
// cancel, with its button or Esc.
#pragma once

#include "core/session/library_state.h"

namespace core {

// Nothing when the session already has one. False when it cannot be made.
bool openRetrievalProgress(HINSTANCE module, SessionSlot& slot, RunningCall& call, MonitorState& monitor,
                           SessionRecord& session);

}  // namespace core
