// The retrieval of the open session, collected into delivery items:
// QUIRADATA again and again, each document that is to get a file of its own
// into a new item whose target the user chooses at once, each appended
// document and each further screen into the last item's temporary file.
#pragma once

#include "core/delivery/download/delivery_item.h"
#include "core/session/library_state.h"

#include <cstdint>

namespace core::delivery {

inline constexpr const char kDocumentNameJoin[] = " - Document ";

// The collection's end: QUIRADATA's last answer (-1, 0, 1 or 2), 0 when
// the user cancelled a file choice or there is no session, -1 when a
// temporary file could not be made.
// Takes the whole LibraryState: it runs QUIRADATA for every screen and
// delivers what each answer brings.
int16_t collectRetrieval(LibraryState& state, DeliveryList& list);

}  // namespace core::delivery
