// The view list of the search pages and the view command of each position.
#pragma once

#include <cstdint>
#include <string>

#include "core/search/search_request_block.h"
#include "core/search/search_strings.h"

namespace core::search {

// Positions 0-2 ("CITE", "FULL", "KWIC") on every search page; 3-6
// ("WideKWIC", "Where", "Why", "Options Screen") on the PROSA page only.
constexpr int kViewPositions = 7;
constexpr int kKwicPosition = 2;

// The list item text of a position.
std::string viewItemText(int position, const StringResources& strings);

// The command for a view list position (string 326 + position). Without a
// selection, or for a position the list does not have, a single blank, so
// the research client keeps its own view.
std::string viewCommand(int position, const StringResources& strings);

void setViewCommand(SearchRequestBlock& block, int position, const StringResources& strings);

}  // namespace core::search
