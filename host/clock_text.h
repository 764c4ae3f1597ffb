// The clock-of-day text of `tessaline run --date` and SetClock:
// "YYYY-MM-DD HH:MM:SS". The machine's clock keeps UTC. Nothing but that
// shape and a date that exists (1970 or later) is taken.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace host {

std::optional<int64_t> parseClockText(const std::string& text);

}  // namespace host
