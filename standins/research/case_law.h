// The displays of QUIRASEE (cases by citation) and QUIRASTAT (statutes by
// citation). Layouts, as the programs reading them rely on:
// - QUIRASEE: several cases at one citation are listed under "QUIRASEE has
//   found n documents " (n grouped by commas, "1,234") down to a rule of 79
//   hyphens; a citation inside a
//   case's pages gives "QUIRASEE has found no document " and that case; a
//   single case opens on its first screen (line 2 indented five blanks).
//   "P" shows "The CASE displayed contains n QUIRA screens." (count at
//   column 29), or for the first of several "The 1ST CASE  contains:" and
//   for the others "The CASE displayed contains:", with the count on the
//   next line at column 10. Screens after the first carry a running header
//   on line 2 (seven blanks, the case, star paging at column 70).
// - QUIRASTAT: several sections are listed under "QRSTAT has found n
//   sections"; a single section's first line offers "To be able to browse ".
//   "P" shows "There are n QUIRA screens" at line 12. Screens after the
//   first carry the section as a running header on line 2.
// - Paging past the end shows "QUIRASEE had already displayed" or
//   "QRSTAT had already displayed".
#pragma once

#include "standins/research/corpus.h"
#include "standins/research/display.h"

#include <string>

namespace standin::research {

constexpr int kQuiraseeCountLine = 5;
constexpr int kQuirastatCountLine = 12;
constexpr int kStarPagingColumn = 70;

Display quiraseeDisplay(const Corpus& corpus, const std::string& citation, bool linksOn);
Display quirastatDisplay(const Corpus& corpus, const std::string& citation);

// "March 14, 1988".
std::string longDate(const Date& date);

}  // namespace standin::research
