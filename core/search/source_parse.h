// Parsing the source field (library ";" files) of a search.
#pragma once

#include <string_view>

#include "core/search/search_request_block.h"
#include "core/search/search_step.h"
#include "core/search/search_strings.h"

namespace core::search {

// Checks that the source names a library and files and writes the
// normalised form, "library;files" without blanks around either part, into
// the block's source. A missing part is told in the status line:
// 1207 "You must provide a File value." without a ";" or without files,
// 1206 "You must provide a Library value." without a library.
SearchStepResult parseSource(std::string_view sourceText, const StringResources& strings, SearchRequestBlock& block);

}  // namespace core::search
