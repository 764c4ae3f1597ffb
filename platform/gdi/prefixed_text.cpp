/*
 * Strips "&" prefixes from a label; text and underlined grow together, one flag per character.
 */
#include "platform/gdi/prefixed_text.h"

namespace platform::gdi {

PrefixedText parsePrefixes(std::string_view label)
{
    PrefixedText out;
    for (size_t i = 0; i < label.size(); ++i) {
        bool underline = false;
        if (label[i] == '&') {
            if (i + 1 == label.size())
                break;
            ++i;
            underline = label[i] != '&';
        }
        // The first underlined character wins, and its index is read before the push: "a&bc" gives
        // 1.
        if (underline && out.mnemonic < 0)
            out.mnemonic = static_cast<int>(out.text.size());
        out.text.push_back(label[i]);
        out.underlined.push_back(underline);
    }
    return out;
}

PrefixedText withoutPrefixes(std::string_view label)
{
    PrefixedText out;
    out.text = std::string(label);
    out.underlined.assign(label.size(), false);
    return out;
}

}  // namespace platform::gdi
