// Turning a saved search value into its object.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/saved_search/srch_obj.h"

namespace core::saved {

// Where a value comes from. The run-at-once letters belong to a caller that
// hands one search to the research dialog; in the saved list (which the
// system only writes with C, B, X and F) they are read as their kind alone,
// so opening the list never runs a search by itself.
enum class SavedTextOrigin { SavedList, CallerText };

// The name a caller's saved-search text is parsed under.
inline constexpr std::string_view kCallerSearchName = "Update";

struct ParsedSavedSearch {
    std::unique_ptr<CSrchObj> search;
    SavedSearchMarks marks;
};

// Parses a plain (decoded) value. Nothing when the text is invalid: its
// letter is unknown, its second character is not "|", or its fields do not
// fit the kind.
std::optional<ParsedSavedSearch> parseSavedSearch(std::string name, std::string_view value, SavedTextOrigin origin);

}  // namespace core::saved
