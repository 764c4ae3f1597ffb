// The date a saved search carries: the local date of saving as
// "Mmm DD YYYY" (5 March 1996 is "Mar 05 1996").
#pragma once

#include <optional>
#include <string>

namespace core::saved {

constexpr std::size_t kSavedDateChars = 11;

// Nothing for a month outside 1-12, a day outside 1-31 or a year outside
// 0-9999, which the clock of day never gives.
std::optional<std::string> savedSearchDate(int year, int month, int day);

}  // namespace core::saved
