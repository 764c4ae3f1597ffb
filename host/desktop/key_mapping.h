// The person's keys: an SDL scan code (the key's place on the keyboard)
// as the Windows virtual key and PC scan code the emulated keyboard
// driver reports. Keys Windows 3.1 had no use for (the Windows and menu
// keys) have no mapping.
#pragma once

#include <SDL2/SDL_scancode.h>

#include <cstdint>
#include <optional>

namespace host {

struct MappedKey {
    uint8_t vk = 0;
    uint8_t scan = 0;
    bool extended = false;  // the keys of the enhanced keyboard's own blocks
};

std::optional<MappedKey> mapKey(SDL_Scancode code);

}  // namespace host
