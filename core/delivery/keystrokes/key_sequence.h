// The keystroke sender's key language turned into the list of virtual keys
// it plays. Shift, Ctrl and Alt in the list are toggles: the first entry of
// one presses it, the next releases it.
//
//   + ^ %      Shift, Ctrl, Alt held for the next item
//   ( ... )    a group of items, one item for a modifier in front of it
//   ~          Enter
//   {NAME}     a named key (without regard to case) or one character;
//   {NAME n}   that key n times; "{}}" is the character "}"
//   any other  the key that types the character
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace core::keys {

inline constexpr uint16_t kShiftKey = 16;
inline constexpr uint16_t kCtrlKey = 17;
inline constexpr uint16_t kAltKey = 18;

inline bool isModifier(uint16_t key) { return key == kShiftKey || key == kCtrlKey || key == kAltKey; }

// What SENDKEYS answers.
enum SendKeysResult : int16_t {
    kKeysPlayed = 0,
    kBraceNotClosed = 1,
    kUnknownKeyName = 2,
    kGroupNotClosed = 3,
    kBadRepeatCount = 4,
    kTooManyKeys = 5,
    kPlaybackNotInstalled = 6,
};

class KeyList {
public:
    static constexpr std::size_t kCapacity = 2048;

    void clear() { count_ = 0; }
    // False when the list is full.
    bool append(uint16_t key)
    {
        if (count_ == kCapacity)
            return false;
        keys_[count_++] = key;
        return true;
    }
    std::size_t size() const { return count_; }
    uint16_t operator[](std::size_t i) const { return keys_[i]; }

private:
    std::array<uint16_t, kCapacity> keys_{};
    std::size_t count_ = 0;
};

// Empties `list` and fills it from `text`, item after item up to the end
// of the text or the first error, whose code it returns (kKeysPlayed when
// the whole text was read). A null text reads as an empty one.
SendKeysResult parseKeyText(const char* text, KeyList& list);

}  // namespace core::keys
