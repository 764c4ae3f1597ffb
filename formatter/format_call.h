// One call of FMT_QRFRM: the start checks, the line-end preparation, the
// running-head pre-pass and the main pass, in that order.
//
// Names longer than the 79 characters the export takes are refused rather
// than cut, since a cut name could name another file: the input with 4, the
// output with 9.
#pragma once

#include "formatter/result_codes.h"
#include "formatter/settings.h"

namespace formatter {

constexpr size_t kLongestName = 79;

// Runs one call; every file is closed, the temporary copy deleted and the
// tables freed before it returns.
ResultCode formatDownload(const Settings& settings, bool& reflowAtLineStart);

}  // namespace formatter
