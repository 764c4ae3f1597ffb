// Ids of the string resources of bringing the research client online
// (resources/signon.rc and pricing.rc; 1031 is the library's own, in
// quira-vk.rc), for the sign-on's own code.
#pragma once

#define IDS_SIGN_OFF_COMMAND 116
#define IDS_SIGN_ON_COMMAND 117
#define IDS_END_SEARCH_COMMAND 119
#define IDS_CLIENT_COMMAND 120
#define IDS_PRICING_HEADING 400
#define IDS_PRICING_COMMAND 401
#define IDS_GETTING_PRICING 402
#define IDS_SETTING_PRICING 403
#define IDS_INVALID_LOGON_ID_FORMAT 1018
#define IDS_SETTING_LOGON_ID_FAILED 1019
#define IDS_LOGGING_OFF 1020
#define IDS_LOGGED_OFF 1021
#define IDS_LOG_OFF_FAILED 1022
#define IDS_CONNECTING 1023
#define IDS_CONNECT_FAILED 1024
#define IDS_CONNECTED 1025
#define IDS_ENTERING_CLIENT 1026
#define IDS_CLIENT_ENTRY_FAILED 1031
#define IDS_PRICING_FAILED 1039

#ifndef RC_INVOKED

#include "platform/kernel/types.h"

namespace core::strings {

// Commands to the research client.
inline constexpr UINT kSignOffCommand = IDS_SIGN_OFF_COMMAND;      // "[SIGNOFF()]"
inline constexpr UINT kSignOnCommand = IDS_SIGN_ON_COMMAND;        // "[SIGNON(%Fs,%Fs)]": logon ID, client
inline constexpr UINT kEndSearchCommand = IDS_END_SEARCH_COMMAND;  // "[EXECUTE(.ss;.es)]"
inline constexpr UINT kClientCommand = IDS_CLIENT_COMMAND;         // "[CLIENT(%Fs)]"

// The preferred pricing menu.
inline constexpr UINT kPricingHeading = IDS_PRICING_HEADING;  // "PREFERRED PRICING OPTIONS"
inline constexpr UINT kPricingCommand = IDS_PRICING_COMMAND;  // "[EXECUTE(%d)]": the chosen option's number
inline constexpr UINT kGettingPricing = IDS_GETTING_PRICING;  // "Getting preferred pricing options..."
inline constexpr UINT kSettingPricing = IDS_SETTING_PRICING;  // "Setting preferred pricing selection..."

// Messages.
inline constexpr UINT kInvalidLogonIdFormat =
    IDS_INVALID_LOGON_ID_FORMAT;  // "Invalid logon ID format.  Please reenter."
inline constexpr UINT kSettingLogonIdFailed = IDS_SETTING_LOGON_ID_FAILED;  // "Error setting QUIRA logon ID."
inline constexpr UINT kLoggingOff = IDS_LOGGING_OFF;                        // "Logging off QUIRA-MERVA..."
inline constexpr UINT kLoggedOff = IDS_LOGGED_OFF;                          // "Logged off."
inline constexpr UINT kLogOffFailed = IDS_LOG_OFF_FAILED;                   // "Error logging off QUIRA-MERVA."
inline constexpr UINT kConnecting = IDS_CONNECTING;           // "Connecting to online QUIRA-MERVA services..."
inline constexpr UINT kConnectFailed = IDS_CONNECT_FAILED;    // "Unable to connect to QUIRA-MERVA online services."
inline constexpr UINT kConnected = IDS_CONNECTED;             // "Connected to QUIRA-MERVA, please wait..."
inline constexpr UINT kEnteringClient = IDS_ENTERING_CLIENT;  // "Entering client information..."
inline constexpr UINT kClientEntryFailed = IDS_CLIENT_ENTRY_FAILED;  // "Error Communicating with QUIRA-MERVA."
inline constexpr UINT kPricingFailed = IDS_PRICING_FAILED;           // "Unable to set preferred pricing selection."

}  // namespace core::strings

#endif
