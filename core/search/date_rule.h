// The date forms a search accepts in its date fields.
//
// Accepted (after cutting the field to 32 characters and stripping blanks):
// nothing at all; a year such as "1966" (exactly four characters whose
// leading digits are not 0); digits in up to three groups split by one or two
// "/" or "-" ("11/66", "11-24-66", "11/24/1966", groups of at most 2, 2 and
// 4 digits, empty groups allowed); and a month name, a day of one or two
// digits, a comma and a four-digit year ("Nov 24, 1966", "November 24,1966").
// Day and month are not checked for range. Dates are checked only: the
// request carries them as typed.
#pragma once

#include <string_view>

#include "core/search/search_fields.h"
#include "core/search/search_step.h"

namespace core::search {

bool isValidDateText(std::string_view fieldText);

// Checks the first and then the second date field, each only while the
// dialog shows it for the date choice. An invalid date gives the error box
// 372 and the focus to the first date field, whichever field was wrong.
SearchStepResult checkDateFields(const SearchFields& fields);

}  // namespace core::search
