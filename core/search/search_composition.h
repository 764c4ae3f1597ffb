// Composing a search from the research dialog's fields into the session's
// search request block: source, view command, request, title and type name.
//
// The search handlers call composeSearch after setting the session's function
// code (16 QUIRACITE, 32 Boolean, 64 Update; a PROSA search leaves it), then
// run the saved-search step and submit. Order of the checks:
// - QUIRACITE and Boolean: parse the source; reread the source as typed (it
//   replaces the normalised one, so a blank after the ";" reaches the
//   research client); view; client check; request check; dates; assembly.
// - Update: the same without the source parse, the first ";" of the source
//   turned into ":".
// - PROSA: client check; request check of 903; parse the source (the
//   normalised form stays); dates; max documents; assembly; view.
// Any failure leaves the block partly filled; the next composition that
// passes overwrites every field the submission reads.
#pragma once

#include <cstdint>

#include "core/search/request_checks.h"
#include "core/search/search_fields.h"
#include "core/search/search_request_block.h"
#include "core/search/search_step.h"
#include "core/search/search_strings.h"

namespace core::search {

enum class SearchKind { Quiracite, Boolean, Prosa, Update };

// The session's function codes of the searches that collect runs for.
enum class SearchFunctionCode : uint16_t {
    QuiraciteSearch = 16,
    BooleanSearch = 32,
    UpdateSearch = 64,
};

// Collect for a QUIRACITE, Boolean or Update search (the source parse, where
// it applies, has already passed).
SearchStepResult collectSearchRequest(SearchFunctionCode code, const SearchFields& fields, RequestChecks& checks,
                                      const StringResources& strings, SearchRequestBlock& block);

// The PROSA request: dates, max documents (1 to 99), ".FR;search", the
// mandatory terms, the PROSA date clause and ";=5;n;". Its messages go to the
// status line; the view, title and type name are set by composeSearch.
SearchStepResult composeProsaRequest(const SearchFields& fields, const StringResources& strings,
                                     SearchRequestBlock& block);

// The whole composition of one search kind, in the handlers' order.
SearchStepResult composeSearch(SearchKind kind, const SearchFields& fields, RequestChecks& checks,
                               const StringResources& strings, SearchRequestBlock& block);

}  // namespace core::search
