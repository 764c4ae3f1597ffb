// The research dialog's functions, in tab order (the tab switcher's page
// numbers).
#pragma once

#include <cstdint>

namespace core {

enum class SearchFunction : int16_t { Citation = 0, Get = 1, Boolean = 2, Prosa = 3, Quiracite = 4 };

}  // namespace core
