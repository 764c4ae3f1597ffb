#include "tabsheet/tab_label.h"

#include "platform/kernel/ansi/ansi.h"

#include <cstdint>

namespace tabsheet {

TabLabel readTabLabel(std::string_view label, Mnemonics mode)
{
    TabLabel out;
    if (mode == Mnemonics::FirstCharacter) {
        out.text = std::string(label);
        out.mnemonic = out.text.empty() ? -1 : 0;
        return out;
    }
    for (size_t i = 0; i < label.size(); ++i) {
        if (label[i] != '&') {
            out.text += label[i];
            continue;
        }
        if (i + 1 >= label.size())
            break;  // a lone "&" at the end shows nothing
        if (label[i + 1] == '&') {
            out.text += '&';
            ++i;
            continue;
        }
        // The character after the first single "&" is the mnemonic.
        if (out.mnemonic < 0)
            out.mnemonic = static_cast<int>(out.text.size());
    }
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
