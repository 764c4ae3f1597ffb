// What the delivery keeps while the library stays loaded: SENDKEYS's key
// list and playback, the next temporary file number, and the macro
// functions' result buffer, file list and browse directory.
#pragma once

#include "core/delivery/keystrokes/keystroke_sender.h"
#include "core/delivery/macro_functions/macro_function_state.h"

#include <cstdint>

namespace core {

struct DeliveryState {
    // SENDKEYS: the key list, its playback and the journal playback hook
    // while a call plays it.
    keys::KeystrokeSender keystrokes;
    // The download delivery's next temporary file number; it counts up
    // for as long as the library stays loaded.
    uint16_t temporarySerial = 2;
    macro::MacroFunctionState macroFunctions;
};

}  // namespace core
