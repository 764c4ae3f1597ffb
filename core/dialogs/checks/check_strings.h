// Ids of the checks' string resources (resources/checks.rc), and of the
// library's strings they reuse.
#pragma once

#define IDS_INVALID_CITATION 1008
// Why a client ID mask is refused.
#define IDS_MASK_FULL_STOP_FIRST 215
#define IDS_MASK_BLANK_SPECIFIER_FIRST 216
#define IDS_MASK_TWO_BLANK_SPECIFIERS 217
#define IDS_MASK_CONTAINS_SPACE 218
#define IDS_MASK_INVALID_CHARACTER 219
#define IDS_MASK_TOO_LONG 220
#define IDS_CLIENT_FORMAT_INTRO 1013
#define IDS_CLIENT_FORMAT_MASK 1014
#define IDS_MASK_INVALID_INTRO 1015
#define IDS_MASK_INVALID_END 1016
#define IDS_CLIENT_MISSING 1017
#define IDS_SEARCH_REQUEST_MISSING 1034

#ifndef RC_INVOKED

#include "platform/kernel/types.h"

namespace core::strings {

inline constexpr UINT kInvalidCitation = IDS_INVALID_CITATION;             // "A valid citation must be entered."
inline constexpr UINT kClientFormatIntro = IDS_CLIENT_FORMAT_INTRO;        // "Format of Client:\n"
inline constexpr UINT kClientFormatMask = IDS_CLIENT_FORMAT_MASK;          // "\ndoes not match client ID mask:\n"
inline constexpr UINT kMaskInvalidIntro = IDS_MASK_INVALID_INTRO;          // "Client ID mask "
inline constexpr UINT kMaskInvalidEnd = IDS_MASK_INVALID_END;              // " is invalid.  Change at ..."
inline constexpr UINT kClientMissing = IDS_CLIENT_MISSING;                 // "Client must be entered."
inline constexpr UINT kSearchRequestMissing = IDS_SEARCH_REQUEST_MISSING;  // "Please enter a search request."

}  // namespace core::strings

#endif
