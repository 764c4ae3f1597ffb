// Assembling the service request of a QUIRACITE, Boolean or Update search
// into the block's request (at most 300 characters, upper case; what does
// not fit is cut without a message).
#pragma once

#include "core/search/search_fields.h"
#include "core/search/search_request_block.h"
#include "core/search/search_step.h"
#include "core/search/search_strings.h"

namespace core::search {

// ".BO;QUIRACITE(citation)", the additional terms and the date clause. Terms
// that do not begin with a connector get " AND " in front, and the result
// then carries the text "AND terms" for field 958, so the user sees the
// connector that was added. An empty or placeholder citation gives the
// error box 1008.
SearchStepResult assembleQuiraciteRequest(const SearchFields& fields, const StringResources& strings,
                                          SearchRequestBlock& block);

// ".BO;search" and the date clause. An empty search gives the error box 1205.
SearchStepResult assembleBooleanRequest(const SearchFields& fields, const StringResources& strings,
                                        SearchRequestBlock& block);

// ".BO;=CU:source:search" and the date clause, where the source is the
// block's, its first ";" already turned into ":". An empty search gives the
// error box 1205.
SearchStepResult assembleUpdateRequest(const SearchFields& fields, const StringResources& strings,
                                       SearchRequestBlock& block);

}  // namespace core::search
