// Dates as the service reads them in requests and documents.
#pragma once

#include "standins/research/case_law.h"

#include <optional>
#include <string>
#include <utility>

namespace standin::research {

// A date as the service reads one: "1990", "11/66", "11-24-66",
// "11/24/1966", "Nov 24, 1966", "November 24, 1966". Also the precision
// given (1 year, 2 month, 3 day).
std::optional<std::pair<Date, int>> readDate(const std::string& text);

namespace query {

// One to four decimal digits.
bool digitsOnly(const std::string& s);

}  // namespace query

}  // namespace standin::research
