// Prefix characters in labels: "&x" shows x underlined and makes it the
// label's mnemonic, "&&" shows one "&", and a single "&" at the very end
// shows nothing. DrawText, the controls and the tab switcher all read
// labels this way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::gdi {

struct PrefixedText {
    std::string text;              // what is shown: the label without its prefixes
    std::vector<bool> underlined;  // one flag per character of text
    int mnemonic = -1;             // index in text of the first underlined character; -1: none
};

PrefixedText parsePrefixes(std::string_view label);
// The same text shown as it is, nothing underlined (DT_NOPREFIX).
PrefixedText withoutPrefixes(std::string_view label);

}  // namespace platform::gdi
