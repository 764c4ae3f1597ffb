// The date restriction of a request, in the two styles the research client
// understands: " AND DATE > ..." for QUIRACITE, Boolean and Update searches,
// ";=3;=1;Aft ..." for PROSA.
#pragma once

#include <string>
#include <string_view>

#include "core/search/search_fields.h"
#include "core/search/search_strings.h"

namespace core::search {

// Boolean style. The dates are cut to 256 characters and stripped. The
// first date gives "> d1" for After and Between, "< d1" for Before, "= d1"
// for Is; Between adds "< d2"; the second date counts for Between only.
std::string booleanDateClause(DateChoice choice, std::string_view firstDate, std::string_view secondDate,
                              const StringResources& strings);

// PROSA style. The dates are cut to 127 characters and taken as typed: a
// date counts as empty only when it holds no character at all.
std::string prosaDateClause(DateChoice choice, std::string_view firstDate, std::string_view secondDate,
                            const StringResources& strings);

}  // namespace core::search
