// The clock-of-day text of `tessaline run --date` and SetClock:
// "YYYY-MM-DD HH:MM:SS". The machine's clock keeps UTC.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace host {

std::optional<int64_t> parseClockText(const std::string& text);

}  // namespace host
