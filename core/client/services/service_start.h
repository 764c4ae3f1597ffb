// Starting one citation service in the research client: the flow made
// ready, the client online, the citation typed, and the answer read for
// the number of documents and the screens of the first.
#pragma once

#include "core/session/library_state.h"

namespace core {

// Starts the service `functionCode` of the session. False after the
// failing step's own message (none for a cancelled operation). On success
// at least one document with at least one screen waits, document 1 comes
// next, and the status line says so (unless the results stay in the
// research client, where nothing is counted).
//
// A caller that has signed on itself for a run of services (the
// whole-document check) skips the sign-on of each start.
enum class SignOnStep { Run, AlreadyOnline };
// Takes the whole LibraryState: a service flow signs on, retrieves and delivers.
bool startService(LibraryState& state, SessionRecord& session, SignOnStep signOnStep = SignOnStep::Run);

}  // namespace core
