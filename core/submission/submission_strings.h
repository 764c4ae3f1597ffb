// String resources of the search submission (resources/submission.rc).
#pragma once

#include "platform/kernel/types.h"

namespace core::strings {

inline constexpr UINT kEndRunningSearch = 335;       // "[EXECUTE(.ss;.es)]"
inline constexpr UINT kChooseSource = 336;           // "[EXECUTE(.cl;%Fs)]"
inline constexpr UINT kSettingLibraryAndFile = 337;  // "%Fs: Setting library and file..."
inline constexpr UINT kNotACorrect = 338;            // "is not a correct"
inline constexpr UINT kCorrectFile = 339;            // "correct file"
inline constexpr UINT kForSelectedLibrary = 340;     // "%Fs for the selected library (%Fs)."
inline constexpr UINT kRefusalPrompt = 341;          // the Abort/Retry/Ignore prompt
inline constexpr UINT kPerformingSearch = 342;       // "%Fs: Performing Search..."
inline constexpr UINT kLibraryList = 396;            // "LIBRARIES -- PAGE 1"
inline constexpr UINT kFileList = 397;               // "FILES - PAGE 1"
inline constexpr UINT kCommunicationError = 1031;    // "Error Communicating with QUIRA-MERVA."
inline constexpr UINT kNotACorrectLibrary = 1035;    // "%Fs is not a correct library name."
inline constexpr UINT kNotACorrectFile = 1036;       // "%Fs is not a correct file"

}  // namespace core::strings
