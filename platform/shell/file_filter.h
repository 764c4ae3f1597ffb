// The filters of the Open and Save As dialogs and DOS wildcard matching, as
// plain functions.
//
// A filter is a list of description and pattern pairs, each part ending in
// a NUL and the list in a second NUL ("Text (*.txt)\0*.txt\0\0"). A pattern
// may name several wildcards separated by ";" ("*.doc;*.dot").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::shell {

struct FilterEntry {
    std::string description;
    std::string patterns;  // as written, ";"-separated
};

// Reads a NUL-separated filter list; a description without a pattern ends
// the list. A null pointer is an empty list.
std::vector<FilterEntry> parseFilter(const char* filter);

// The patterns of one entry.
std::vector<std::string> splitPatterns(std::string_view patterns);

// DOS wildcards without regard to case: "*" any run, "?" one character;
// "*.*" also matches a name without an extension, as DOS does.
bool matchesWildcard(std::string_view pattern, std::string_view name);
bool matchesAny(const std::vector<std::string>& patterns, std::string_view name);
bool hasWildcards(std::string_view text);

// The "|"-separated filter of application code ("Text|*.txt|All|*.*||")
// as a NUL-separated list.
std::string filterFromBars(std::string_view bars);

}  // namespace platform::shell
