// Ids of the string resources of bringing the research client online
// (resources/signon.rc and pricing.rc; 1031 is the library's own, in
// quira-vk.rc), for the sign-on's own code.
#pragma once

#include "platform/kernel/types.h"

namespace core::strings {

// Commands to the research client.
inline constexpr UINT kSignOffCommand = 116;    // "[SIGNOFF()]"
inline constexpr UINT kSignOnCommand = 117;     // "[SIGNON(%Fs,%Fs)]": logon ID, client
inline constexpr UINT kEndSearchCommand = 119;  // "[EXECUTE(.ss;.es)]"
inline constexpr UINT kClientCommand = 120;     // "[CLIENT(%Fs)]"

// The preferred pricing menu.
inline constexpr UINT kPricingHeading = 400;  // "PREFERRED PRICING OPTIONS"
inline constexpr UINT kPricingCommand = 401;  // "[EXECUTE(%d)]": the chosen option's number
inline constexpr UINT kGettingPricing = 402;  // "Getting preferred pricing options..."
inline constexpr UINT kSettingPricing = 403;  // "Setting preferred pricing selection..."

// Messages.
inline constexpr UINT kInvalidLogonIdFormat = 1018;  // "Invalid logon ID format.  Please reenter."
inline constexpr UINT kSettingLogonIdFailed = 1019;  // "Error setting QUIRA logon ID."
inline constexpr UINT kLoggingOff = 1020;            // "Logging off QUIRA-MERVA..."
inline constexpr UINT kLoggedOff = 1021;             // "Logged off."
inline constexpr UINT kLogOffFailed = 1022;          // "Error logging off QUIRA-MERVA."
inline constexpr UINT kConnecting = 1023;            // "Connecting to online QUIRA-MERVA services..."
inline constexpr UINT kConnectFailed = 1024;         // "Unable to connect to QUIRA-MERVA online services."
inline constexpr UINT kConnected = 1025;             // "Connected to QUIRA-MERVA, please wait..."
inline constexpr UINT kEnteringClient = 1026;        // "Entering client information..."
inline constexpr UINT kClientEntryFailed = 1031;     // "Error Communicating with QUIRA-MERVA."
inline constexpr UINT kPricingFailed = 1039;         // "Unable to set preferred pricing selection."

}  // namespace core::strings
