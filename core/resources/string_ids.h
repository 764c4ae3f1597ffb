// Ids of the core library's string resources, written once for the
// resource script (quira-vk.rc includes this header; only its #defines
// count there) and for the library's own code (the constants below). The
// numbers are fixed: callers and the other modules refer to them.
#pragma once

#define IDS_RIRU_VIVA_PARAGRAPH_SHORT 101  // "P"
#define IDS_RIRU_VIVA_PARAGRAPH_MID 102    // "PARA"
#define IDS_RIRU_VIVA_PARAGRAPH 103        // "PARAGRAPH"
// What stands in for a request text that cannot be used.
#define IDS_NONE_SELECTED 112      // "(none selected)"
#define IDS_INVALID_SELECTION 113  // "(invalid selection)"
// The research dialog's status panel.
#define IDS_CLIENT_OPEN 199     // "Open"
#define IDS_CLIENT_CLOSED 300   // "Closed"
#define IDS_CLIENT_ONLINE 301   // "Online"
#define IDS_CLIENT_OFFLINE 302  // "Offline"
#define IDS_RUZARUVU_ANY 404    // "Any"
// The display name of an AppType is kAppTypeNameBase plus the type (702-710).
#define IDS_APP_TYPE_NAME_BASE 701
#define IDS_OPENING_CLIENT 311          // "Opening the QUIRA-MERVA research software..."
#define IDS_CLIENT_START_FAILED 1000    // "Unable to start QUIRA-MERVA research software."
#define IDS_UNKNOWN_ERROR 1001          // "Unknown Error = "
#define IDS_DDE_UNAVAILABLE 1003        // "Unable to initialize with DDEML.DLL."
#define IDS_CLIENT_NOT_RESPONDING 1004  // the restart question
#define IDS_OUT_OF_MEMORY 1005          // "Out of memory."
#define IDS_LINK_FAILED 1006            // "Unable to initiate DDE link with QUIRA-MERVA research software."
// The message window's reading of the client's help lines (monitor.rc):
// the pages hint, then the help lines from the first one on.
#define IDS_MONITOR_PAGES_HINT 350       // "use of the PAGES key in response"
#define IDS_MONITOR_FIRST_HELP_LINE 351  // "You may edit the"
#define IDS_MONITOR_LAST_HELP_LINE 359   // "H key (for HELP)"
// The Update Infobase form's status texts (update-form.rc).
#define IDS_PRODUCT_STATUS 320              // the product name the status shows
#define IDS_TRANSLATION_NOT_AVAILABLE 1210  // "Translation not Available."
// The research client's DDE items and status values (quira-vk.rc).
#define IDS_ITEM_LIVENESS 104  // "QUIRADDE"
#define IDS_ITEM_STATUS 105    // "Status"
#define IDS_STATUS_READY 106
#define IDS_STATUS_OFFLINE 107
#define IDS_STATUS_DIALING 108
#define IDS_STATUS_BUSY 109
#define IDS_STATUS_TIMEOUT 110
#define IDS_ITEM_TIMEOUT 111   // "Timeout"
#define IDS_ITEM_CLIENT 118    // "client"
#define IDS_ITEM_LINE 164      // "line%d"
#define IDS_LINE_PADDING 171   // 79 blanks
#define IDS_ITEM_LOGON_ID 398  // "LogonID"

#ifndef RC_INVOKED

#include "platform/kernel/types.h"

namespace core::strings {

inline constexpr UINT kRiruVivaParagraphShort = IDS_RIRU_VIVA_PARAGRAPH_SHORT;
inline constexpr UINT kRiruVivaParagraphMid = IDS_RIRU_VIVA_PARAGRAPH_MID;
inline constexpr UINT kRiruVivaParagraph = IDS_RIRU_VIVA_PARAGRAPH;
inline constexpr UINT kNoneSelected = IDS_NONE_SELECTED;
inline constexpr UINT kInvalidSelection = IDS_INVALID_SELECTION;
inline constexpr UINT kClientOpen = IDS_CLIENT_OPEN;
inline constexpr UINT kClientClosed = IDS_CLIENT_CLOSED;
inline constexpr UINT kClientOnline = IDS_CLIENT_ONLINE;
inline constexpr UINT kClientOffline = IDS_CLIENT_OFFLINE;
inline constexpr UINT kRuzaruvuAny = IDS_RUZARUVU_ANY;
inline constexpr UINT kAppTypeNameBase = IDS_APP_TYPE_NAME_BASE;
inline constexpr UINT kOpeningClient = IDS_OPENING_CLIENT;
inline constexpr UINT kClientStartFailed = IDS_CLIENT_START_FAILED;
inline constexpr UINT kUnknownError = IDS_UNKNOWN_ERROR;
inline constexpr UINT kDdeUnavailable = IDS_DDE_UNAVAILABLE;
inline constexpr UINT kClientNotResponding = IDS_CLIENT_NOT_RESPONDING;
inline constexpr UINT kOutOfMemory = IDS_OUT_OF_MEMORY;
inline constexpr UINT kLinkFailed = IDS_LINK_FAILED;

}  // namespace core::strings

#endif
