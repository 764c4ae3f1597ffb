// Ids of the core library's string resources (resources/quira-vk.rc), for
// its own code. The numbers are fixed; the script spells them as numbers.
#pragma once

#include "platform/kernel/types.h"

namespace core::strings {

inline constexpr UINT kRiruVivaParagraphShort = 101;  // "P"
inline constexpr UINT kRiruVivaParagraphMid = 102;    // "PARA"
inline constexpr UINT kRiruVivaParagraph = 103;       // "PARAGRAPH"
// What stands in for a request text that cannot be used.
inline constexpr UINT kNoneSelected = 112;      // "(none selected)"
inline constexpr UINT kInvalidSelection = 113;  // "(invalid selection)"
// The research dialog's status panel.
inline constexpr UINT kClientOpen = 199;     // "Open"
inline constexpr UINT kClientClosed = 300;   // "Closed"
inline constexpr UINT kClientOnline = 301;   // "Online"
inline constexpr UINT kClientOffline = 302;  // "Offline"
inline constexpr UINT kRuzaruvuAny = 404;    // "Any"
// The display name of an AppType is kAppTypeNameBase plus the type (702-710).
inline constexpr UINT kAppTypeNameBase = 701;
inline constexpr UINT kOpeningClient = 311;         // "Opening the QUIRA-MERVA research software..."
inline constexpr UINT kClientStartFailed = 1000;    // "Unable to start QUIRA-MERVA research software."
inline constexpr UINT kUnknownError = 1001;         // "Unknown Error = "
inline constexpr UINT kDdeUnavailable = 1003;       // "Unable to initialize with DDEML.DLL."
inline constexpr UINT kClientNotResponding = 1004;  // the restart question
inline constexpr UINT kOutOfMemory = 1005;          // "Out of memory."
inline constexpr UINT kLinkFailed = 1006;           // "Unable to initiate DDE link with QUIRA-MERVA research software."

}  // namespace core::strings
