// The connectors that may open the QUIRACITE additional terms.
#pragma once

#include <string_view>

#include "core/search/search_strings.h"

namespace core::search {

// True when the terms begin with one of the connectors of strings 600-611,
// compared without regard to case over the connector's whole length,
// trailing blank included: "or smith" begins with "OR ", "w/5 smith" does
// not begin with "W/ ".
bool beginsWithConnector(std::string_view terms, const StringResources& strings);

}  // namespace core::search
