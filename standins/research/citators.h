// The displays of the two citators. Layouts, as the programs reading them
// rely on:
// - Riru-Viva: "Screen 1 of " at column 61 of line 4 on the first screen,
//   the screen count at column 73; text ends above a rule of 78 hyphens;
//   the last screen says "You have reached the END".
// - RUZARUV'U: line 1 of every page ends in "- DOCUMENT n (OF m)", two
//   lines follow, then the column headings underlined with "------ ---";
//   the references end at a rule of 79 hyphens. "P" shows "There are n
//   pages" (or "There is 1 page") at line 12; paging past the last document
//   shows "QUIRA had already displayed".
#pragma once

#include "standins/research/corpus.h"
#include "standins/research/display.h"

#include <string>

namespace standin::research {

constexpr int kRiruVivaMarkerColumn = 61;
constexpr int kRuzaruvuCountLine = 12;

Display riruVivaDisplay(const Corpus& corpus, const std::string& citation, bool outline);

// `selection` is "Any" or history and treatment codes separated by commas.
Display ruzaruvuDisplay(const Corpus& corpus, const std::string& citation, const std::string& selection);
// The first code of a selection that is not a history or treatment code,
// or empty when every code is one.
std::string unknownSelectionCode(const std::string& selection);

}  // namespace standin::research
