// Typing the citation into the research client: the session's title and
// status line first, then the library menu, then the service's keyword
// with the request text.
#pragma once

#include "core/session/library_state.h"

namespace core {

// A request text this long or longer is shortened in the title.
inline constexpr int kLongRequestChars = 25;
inline constexpr int kShortenedRequestChars = 21;

// The title: the display name and the request text, a long request shown
// as its first 21 characters and "...".
void makeServiceTitle(HINSTANCE module, SessionRecord& session);

// False when a command fails or the client does not come back READY.
bool sendCitation(LibraryState& state, SessionRecord& session);

}  // namespace core
