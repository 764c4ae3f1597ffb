// How a tab's label is read: with mnemonics, "&x" makes x the mnemonic and
// "&&" stands for one "&"; without them the label is shown as it is and its
// first character is its mnemonic.
#pragma once

#include <string>
#include <string_view>

namespace tabsheet {

struct TabLabel {
    std::string text;   // what the tab shows
    int mnemonic = -1;  // index into text of the mnemonic character; -1: none
};

enum class Mnemonics { Marked, FirstCharacter };

TabLabel readTabLabel(std::string_view label, Mnemonics mode);

// The form a character and a mnemonic are compared in: upper case, by the
// platform's ANSI rules above 127.
unsigned char mnemonicKey(unsigned char c);

}  // namespace tabsheet
