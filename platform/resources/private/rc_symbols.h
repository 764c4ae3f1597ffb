// Names a resource script may use without defining them: the window, dialog
// and control styles, the MF_ menu flags, IDOK..IDNO, and RC_INVOKED (which
// the resource compiler defines, so shared headers can test for it).
// They match case-sensitively, like the C names they are.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

std::optional<uint32_t> findPredefinedSymbol(std::string_view name);
