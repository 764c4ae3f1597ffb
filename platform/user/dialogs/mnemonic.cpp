/*
 * Scans labels for their mnemonic; mnemonicPosition does the work and the other two functions
 * build on it.
 */
#include "platform/user/dialogs/mnemonic.h"

#include "platform/kernel/ansi/charset.h"

namespace platform::user {

std::string_view::size_type mnemonicPosition(std::string_view label)
{
    // Stopping one short means a trailing "&" marks nothing and an empty label is not read. "Save
    // && &Exit" skips the pair and returns 9, the E.
    for (size_t i = 0; i + 1 < label.size(); ++i) {
        if (label[i] != '&')
            continue;
        if (label[i + 1] == '&') {
            ++i;  // "&&" is a literal ampersand
            continue;
        }
        return i + 1;
    }
    return std::string_view::npos;
}

std::optional<char> mnemonicOf(std::string_view label)
{
    auto pos = mnemonicPosition(label);
    if (pos == std::string_view::npos)
        return std::nullopt;
    return label[pos];
}

bool hasMnemonic(std::string_view label, char c)
{
    auto m = mnemonicOf(label);
    return m && ansi::toUpper(*m) == ansi::toUpper(c);
}

}  // namespace platform::user
