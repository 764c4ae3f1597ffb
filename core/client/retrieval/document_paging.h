// Moving through the documents of a service in the research client: to the
// next document, and to a document's first or next screen. Each step says
// on the status line where the retrieval stands.
#pragma once

#include "core/session/library_state.h"

namespace core {

enum class PageKind { NewDocument, Continuing };

// A new Riru-Viva document needs no command: its first screen is already
// on display. False when the command fails or the client is not READY.
bool pageForward(LibraryState& state, SessionRecord& session, PageKind kind);

// RUZARUV'U expects the next document's header; when the client already
// shows that document nothing is sent.
bool moveToNextDocument(LibraryState& state, SessionRecord& session);

}  // namespace core
