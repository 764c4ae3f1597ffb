// Talking to a Folio frame window about its active infobase: which one it
// is, whether it takes changes, and the state the exports report.
#pragma once

#include "folioext/extension_state.h"

#include <cstdint>

namespace folioext {

enum InfobaseState : int16_t {
    kInfobaseWritableState = 0,
    kInfobaseReadOnlyState = 1,
    kNoInfobaseState = 2,
    kNotRunningState = 3,
};

// The active infobase's window; 0 when none is open or the frame does
// not answer.
HWND activeInfobase(HWND frame);
// True when the frame says its active infobase accepts changes.
bool activeInfobaseWritable(HWND frame);
// The state of the application of `appType`, shown as a warning when `show`.
int16_t infobaseState(const ExtensionState& state, int16_t appType, bool show);

}  // namespace folioext
