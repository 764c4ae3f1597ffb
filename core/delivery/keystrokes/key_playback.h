// Playing a key list one event at a time, as the journal playback hook asks
// for them: an ordinary key gives its press, then its release at the next
// step; Shift, Ctrl and Alt entries toggle their key. While Alt is held and
// Ctrl is not, the events are system key events; the release of Alt itself
// is one only when no ordinary key went down while it was held (so Alt
// alone reaches the menu bar, Alt+F does not).
#pragma once

#include "core/delivery/keystrokes/key_sequence.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace core::keys {

struct KeyEvent {
    uint8_t key = 0;  // the virtual key's low byte
    bool up = false;
    bool system = false;

    bool operator==(const KeyEvent&) const = default;
};

class KeyPlayback {
public:
    // Starts again at the list's first entry with no key held, and takes
    // the first event; false when the list holds none.
    bool start(const KeyList& list);
    // The event to play now; none once the list is played out.
    const std::optional<KeyEvent>& current() const { return current_; }
    // Moves to the next event; false when there is none.
    bool advance();

private:
    std::optional<KeyEvent> next();

    const KeyList* list_ = nullptr;
    std::size_t position_ = 0;
    std::optional<KeyEvent> current_;
    bool shift_ = false;
    bool ctrl_ = false;
    bool alt_ = false;
    uint8_t pressedKey_ = 0;
    bool releasePending_ = false;  // the ordinary key just pressed still goes up
    bool keySinceAlt_ = false;     // an ordinary key went down while Alt was held
};

}  // namespace core::keys
