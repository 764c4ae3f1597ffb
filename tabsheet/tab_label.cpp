#include "tabsheet/tab_label.h"

#include "platform/gdi/prefixed_text.h"
#include "platform/kernel/ansi/ansi.h"

#include <cstdint>
#include <utility>

namespace tabsheet {

TabLabel readTabLabel(std::string_view label, Mnemonics mode)
{
    TabLabel out;
    if (mode == Mnemonics::FirstCharacter) {
        out.text = std::string(label);
        out.mnemonic = out.text.empty() ? -1 : 0;
        return out;
    }
    platform::gdi::PrefixedText shown = platform::gdi::parsePrefixes(label);
    out.text = std::move(shown.text);
    out.mnemonic = shown.mnemonic;
    return out;
}

unsigned char mnemonicKey(unsigned char c)
{
    // AnsiUpper's single-character form: the character in the low byte of a
    // pointer value whose high bits are zero.
    auto converted = reinterpret_cast<uintptr_t>(AnsiUpper(reinterpret_cast<LPSTR>(static_cast<uintptr_t>(c))));
    return static_cast<unsigned char>(converted & 0xFF);
}

}  // namespace tabsheet
