// The key language of SENDKEYS as the scripted user types it: "+" Shift,
// "^" Ctrl and "%" Alt hold their modifier for the next item (a key or a
// group in parentheses), "~" is Enter, "{NAME}" or "{NAME n}" names a key
// (n presses), "{}}" and "{{}" the braces themselves; any other character
// is typed with the key that gives it (Shift added when it needs it).
#pragma once

#include "platform/kernel/types.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace platform::user {

struct KeyStroke {
    BYTE vk = 0;
    bool up = false;
    char character = 0;  // set (and vk 0) for a character no key gives
};

struct KeyLanguageError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// Throws KeyLanguageError naming the problem and its position.
std::vector<KeyStroke> parseKeys(const std::string& keys);
// The strokes that type `text` literally (a line break is Enter).
std::vector<KeyStroke> strokesForText(const std::string& text);
// The virtual key of a key name ("ENTER", "F5"...), 0 when unknown.
BYTE keyByName(const std::string& name);

}  // namespace platform::user
