// SENDKEYS and POSTVIRTUALKEYEVENT: keys played into the system's input
// through a journal playback hook, so they reach whatever window is active
// as if typed. The list and the playback live in the library's data
// segment; the hook exists only while one SENDKEYS call runs.
#pragma once

#include "core/delivery/keystrokes/key_sequence.h"
#include "core/delivery/keystrokes/key_playback.h"
#include "platform/user/user_types.h"

#include <cstdint>

namespace core::keys {

struct KeystrokeSender {
    KeyList list;
    KeyPlayback playback;
    HHOOK hook = 0;
};

}  // namespace core::keys

extern "C" {
int16_t SENDKEYS(const char* keys);
void POSTVIRTUALKEYEVENT(int16_t virtualKey, int16_t keyUp);
}
