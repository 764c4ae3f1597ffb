// Entering the session's client identifier into the research client once
// it is online: nothing when the client already has it, else the running
// search is ended and the client given, by the CLIENT command or, when the
// service asks for it again after a notice or the pricing menu, by typing
// it with EXECUTE.
#pragma once

#include "core/session/library_state.h"

namespace core {

// The client typed as an entry, for a service that asks for it again.
inline constexpr const char kClientByExecuteCommand[] = "[EXECUTE(%Fs)]";

// False, after string 1031 (unless the user cancelled), when the client
// could not be asked or did not take the client.
bool enterClient(LibraryState& state, SessionRecord& session);

}  // namespace core
