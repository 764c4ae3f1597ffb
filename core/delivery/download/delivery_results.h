// QUIRADOWNLOADTOAPP's answers.
#pragma once

#include <cstdint>

namespace core::delivery {

inline constexpr int16_t kDeliveryFailed = -1;      // retrieval failed, or no such target
inline constexpr int16_t kDelivered = 0;            // also: cancelled, nothing delivered
inline constexpr int16_t kNoExtensionLibrary = 1;   // Folio: quirafvx.dll cannot be loaded
inline constexpr int16_t kStartFailed = 2;          // also the answer for "stay in QUIRA"
inline constexpr int16_t kNoProgram = 3;            // not running, no program in the table
inline constexpr int16_t kNoConversation = 4;       // no DDE instance or conversation
inline constexpr int16_t kTemporaryFileFailed = 5;  // "Unable to open temporary file."
inline constexpr int16_t kTargetFileFailed = 6;     // "Unable to open %s."
inline constexpr int16_t kCopyFailed = 7;           // "Unable to copy tempory file to specified path."

}  // namespace core::delivery
