/*
 * Steps through a key list, with start and advance both storing what next makes, so current_ stays
 * the event due until the following advance.
 */
#include "core/delivery/keystrokes/key_playback.h"

namespace core::keys {

bool KeyPlayback::start(const KeyList& list)
{
    *this = KeyPlayback{};
    // Only the address is kept: the list must stay alive and unchanged while it plays.
    list_ = &list;
    current_ = next();
    return current_.has_value();
}

bool KeyPlayback::advance()
{
    current_ = next();
    return current_.has_value();
}

std::optional<KeyEvent> KeyPlayback::next()
{
    // Checked before the end of the list, so the last key is released too.
    if (releasePending_) {
        releasePending_ = false;
        return KeyEvent{pressedKey_, true, alt_ && !ctrl_};
    }
    if (!list_ || position_ == list_->size())
        return std::nullopt;
    const uint16_t entry = (*list_)[position_++];
    const auto key = static_cast<uint8_t>(entry & 0xFF);
    if (!isModifier(entry)) {
        pressedKey_ = key;
        releasePending_ = true;
        keySinceAlt_ = true;
        return KeyEvent{key, false, alt_ && !ctrl_};
    }
    bool& held = entry == kShiftKey ? shift_ : entry == kCtrlKey ? ctrl_ : alt_;
    held = !held;
    if (entry == kAltKey && held)
        keySinceAlt_ = false;
    const bool up = !held;
    // For 18, 70, 18 the first three events are system events, but Alt's release is not, because F
    // set keySinceAlt_.
    const bool system = entry == kAltKey && up ? !keySinceAlt_ && !ctrl_ : alt_ && !ctrl_;
    return KeyEvent{key, up, system};
}

}  // namespace core::keys
