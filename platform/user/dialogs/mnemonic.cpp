#include "platform/user/dialogs/mnemonic.h"

#include "platform/gdi/prefixed_text.h"
#include "platform/kernel/ansi/charset.h"

namespace platform::user {

std::optional<char> mnemonicOf(std::string_view label)
{
    // The label is read as DrawText shows it, so the key is the underlined one.
    const gdi::PrefixedText shown = gdi::parsePrefixes(label);
    if (shown.mnemonic < 0)
        return std::nullopt;
    return shown.text[static_cast<size_t>(shown.mnemonic)];
}

bool hasMnemonic(std::string_view label, char c)
{
    auto m = mnemonicOf(label);
    return m && ansi::toUpper(*m) == ansi::toUpper(c);
}

}  // namespace platform::user
