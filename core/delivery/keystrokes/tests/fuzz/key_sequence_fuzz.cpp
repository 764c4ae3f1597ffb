// SENDKEYS's key language on any text: an answer code, the list within its
// capacity, Shift, Ctrl and Alt toggled in pairs on a played text.
#include "core/delivery/keystrokes/key_sequence.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    core::keys::KeyList list;
    core::keys::SendKeysResult result = core::keys::parseKeyText(text.c_str(), list);
    if (result < core::keys::kKeysPlayed || result > core::keys::kPlaybackNotInstalled)
        std::abort();
    if (list.size() > core::keys::KeyList::kCapacity)
        std::abort();
    if (result == core::keys::kKeysPlayed) {
        int toggles[3] = {0, 0, 0};
        for (size_t i = 0; i < list.size(); ++i)
            if (core::keys::isModifier(list[i]))
                ++toggles[list[i] - core::keys::kShiftKey];
        for (int t : toggles)
            if (t % 2 != 0)
                std::abort();  // a modifier left held
    }
    return 0;
}
