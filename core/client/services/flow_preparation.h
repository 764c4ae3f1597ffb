// Getting the session's ServiceFlow ready for a service start: made at the
// first start of a session, reset at every later one, then given the
// constants of the service about to run.
#pragma once

#include "core/session/library_state.h"

namespace core {

// False after "Out of memory." when the block cannot be had or a string of
// the service is missing; false without a message for a code that is not
// a citation service.
bool prepareServiceFlow(HINSTANCE module, MonitorState& monitor, SessionSlot& slot, const config::ConfigState& config,
                        SessionRecord& session);

}  // namespace core
