#include "core/session/monitor/activity_monitor.h"

namespace core {

// Not written yet: the hooks themselves. Until they are, an operation leaves
// the caller's input alone and Esc in the progress window does nothing (its
// Cancel button still works).

void installInputHooks(LibraryState&, SessionRecord&) {}

void removeInputHooks(LibraryState&) {}

bool inputHooksInstalled(const LibraryState&) { return false; }

void installEscHook(LibraryState&, SessionRecord&) {}

void removeEscHook(LibraryState&) {}

}  // namespace core
