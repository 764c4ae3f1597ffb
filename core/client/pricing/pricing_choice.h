// The preferred pricing menu some accounts see right after signing on:
// recognising it on the research client's screen, and answering it with
// the option the user picks in dialog 1100.
#pragma once

#include "core/session/library_state.h"

namespace core {

// Lines 1 to 10 are looked at (up to the first missing one).
inline constexpr int kPricingHeadingLines = 10;

// True when one of the screen's first lines, without blanks at its ends,
// is the menu's heading "PREFERRED PRICING OPTIONS".
bool pricingMenuPresent(LibraryState& state, SessionRecord& session);

// Shows dialog 1100 and types the chosen option's number into the client.
// False when the dialog could not be filled (no message) or the client did
// not take the choice (string 1039).
bool choosePricing(LibraryState& state, SessionRecord& session);

}  // namespace core
