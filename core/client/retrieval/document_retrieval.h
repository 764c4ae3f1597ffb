// QUIRADATA's retrieval: each call moves on to the next screen, document or
// chosen service as needed and puts one screen of text on the clipboard.
#pragma once

#include "core/session/library_state.h"

namespace core {

// QUIRADATA's answers for a screen on the clipboard.
inline constexpr int16_t kDataNextScreen = 3;
inline constexpr int16_t kDataNewTarget = 4;
inline constexpr int16_t kDataAppendedDocument = 5;

// A later RUZARUV'U that found nothing has no screen count: its screen is
// delivered page by page until its end text shows, but no more than this
// many screens, after which the retrieval fails as a lost client would.
inline constexpr int kFoundNothingScreenLimit = 10;

// Runs once QUIRADATA has found the caller's session with a citation
// function and no cancel: 3, 4 or 5 with a screen on the clipboard; 2 when
// all chosen services are done (the wrap-up has run); 0 cancelled; -1 a
// failure. The caller destroys the progress window on answers below 3.
// Takes the whole LibraryState: it retrieves, delivers and starts the next service.
int16_t retrieveScreen(LibraryState& state, SessionRecord& session);

// The chosen service that follows `functionCode` in the order 1, 2, 4, 8,
// or 0.
int16_t nextChosenService(const SessionRecord& session);

}  // namespace core
