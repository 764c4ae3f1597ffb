// Starting a citation check or Get in the research client: the first chosen
// service (falling back to QUIRASEE when RUZARUV'U found nothing), then the
// documents are fetched screen by screen through QUIRADATA.
#pragma once

#include "core/session/library_state.h"

namespace core {

inline constexpr int kRetrievalReady = 4;
inline constexpr int kRetrievalFailed = 2;

// Called by the research dialog once the citation field checks passed and
// functionCode and serviceMask are set. Answers kRetrievalReady or
// kRetrievalFailed; the dialog ends with that result.
// Takes the whole LibraryState: it runs the chosen services one after another.
int startCitationRetrieval(LibraryState& state, SessionRecord& session);

}  // namespace core
