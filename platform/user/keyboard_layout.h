// The US keyboard the platform emulates, as plain functions: characters to
// virtual keys (VkKeyScan), virtual keys to scan codes and back
// (MapVirtualKey), and the character a key gives under the modifier state
// (TranslateMessage), and whether a key is an "extended" one.
#pragma once

#include "platform/kernel/types.h"

#include <optional>

namespace platform::user {

// Low byte the virtual key, 0x100 Shift, 0x200 Ctrl; -1 (0xFFFF) when no key gives it.
WORD vkKeyScan(char ch);
UINT mapVirtualKey(UINT code, UINT mapType);
struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool capsLock = false;
};
// The character of a key press, if it gives one.
std::optional<char> characterOf(BYTE vk, const Modifiers& mods);
bool isExtendedKey(BYTE vk);

}  // namespace platform::user
