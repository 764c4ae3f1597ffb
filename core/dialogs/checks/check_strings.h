// Ids of the checks' string resources (resources/checks.rc), and of the
// library's strings they reuse.
#pragma once

#include "platform/kernel/types.h"

namespace core::strings {

inline constexpr UINT kInvalidCitation = 1008;       // "A valid citation must be entered."
inline constexpr UINT kClientFormatIntro = 1013;     // "Format of Client:\n"
inline constexpr UINT kClientFormatMask = 1014;      // "\ndoes not match client ID mask:\n"
inline constexpr UINT kMaskInvalidIntro = 1015;      // "Client ID mask "
inline constexpr UINT kMaskInvalidEnd = 1016;        // " is invalid.  Change at ..."
inline constexpr UINT kClientMissing = 1017;         // "Client must be entered."
inline constexpr UINT kSearchRequestMissing = 1034;  // "Please enter a search request."

}  // namespace core::strings
