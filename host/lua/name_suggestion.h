// "Did you mean ControlClick?": the known name closest to a misspelt one.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

// The name of `known` nearest to `wrong` (letters dropped, added, changed
// or swapped, case aside), when it is near enough to be the one meant.
std::optional<std::string> closestName(const std::string& wrong, const std::vector<std::string>& known);

// "; did you mean X?" for the nearest of `known`, or "" when none is near.
std::string didYouMean(const std::string& wrong, const std::vector<std::string>& known);

}  // namespace host
