// Choosing the search's library and file in the research client: any
// running search is ended, the block's source is typed at the library
// menu, and the answer screen tells whether it was taken.
#pragma once

#include "core/submission/source_step.h"
#include "core/session/library_state.h"

namespace core {

// The status line says so (with the block's type name) while it runs.
SourceStepResult setLibraryAndFile(LibraryState& state, SessionRecord& session);

}  // namespace core
