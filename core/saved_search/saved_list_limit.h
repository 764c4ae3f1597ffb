// The size limit of section SavedSearchList.
//
// The section's names are listed into 1024 bytes. Before a search is
// written, a list longer than 985 characters (names and their separating
// NULs) makes room by deleting the oldest entries, the first ones of the
// section, after the user agreed. 985 leaves room for one more name of the
// 33 characters a name may have, so the newest entry always shows.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace core::saved {

constexpr std::size_t kSavedNamesReadBytes = 1024;
constexpr std::size_t kSavedNamesLimitChars = 985;

// The length the profile read reports for these names, oldest first: each
// name with its NUL, or 1022 when they do not fit the 1024 bytes.
std::size_t savedNamesListLength(const std::vector<std::string>& names);

bool savedNamesOverLimit(const std::vector<std::string>& names);

// How many of the oldest entries go, one at a time with a new listing after
// each, until the list is within the limit.
std::size_t oldestEntriesToDelete(const std::vector<std::string>& names);

}  // namespace core::saved
