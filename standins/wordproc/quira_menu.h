// The "QUIRA-MERVA" menu that the system's Word template adds to Word's
// menu bar: each item runs one of the template's macros, with the
// arguments given here (a macro's own arguments come first, the selected
// text is read by the macro itself). One row per item; a row with no
// macro is a separator. Another research function joins the menu as one
// more row.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace standin::wordproc {

struct QuiraMenuItem {
    const char* text;   // "&Citation..."
    const char* macro;  // the macro's name in Word's macro folder; null for a separator
    std::vector<std::string> args;
};

constexpr const char* kQuiraMenuTitle = "QUIRA-&MERVA";

std::span<const QuiraMenuItem> quiraMenuItems();

}  // namespace standin::wordproc
