// The mnemonic of a label: the character after its first single "&"
// ("&&" stands for one "&" and is no mnemonic), read by the same rule that
// underlines it (platform/gdi/prefixed_text.h). Labels of buttons, statics
// and menu items carry them; Alt+character (or the character alone in a
// dialog whose focus does not want characters) finds the control.
#pragma once

#include <optional>
#include <string_view>

namespace platform::user {

std::optional<char> mnemonicOf(std::string_view label);
// Whether `label`'s mnemonic is `c`, compared without regard to case.
bool hasMnemonic(std::string_view label, char c);

}  // namespace platform::user
