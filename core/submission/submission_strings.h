// String resources of the search submission (resources/submission.rc).
#pragma once

#define IDS_END_RUNNING_SEARCH 335
#define IDS_CHOOSE_SOURCE 336
#define IDS_SETTING_LIBRARY_AND_FILE 337
#define IDS_NOT_A_CORRECT 338
#define IDS_CORRECT_FILE 339
#define IDS_FOR_SELECTED_LIBRARY 340
#define IDS_REFUSAL_PROMPT 341
#define IDS_SUBMISSION_PERFORMING_SEARCH 342
#define IDS_LIBRARY_LIST 396
#define IDS_FILE_LIST 397
#define IDS_COMMUNICATION_ERROR 1031
#define IDS_NOT_A_CORRECT_LIBRARY 1035
#define IDS_NOT_A_CORRECT_FILE 1036

#ifndef RC_INVOKED

#include "platform/kernel/types.h"

namespace core::strings {

inline constexpr UINT kEndRunningSearch = IDS_END_RUNNING_SEARCH;             // "[EXECUTE(.ss;.es)]"
inline constexpr UINT kChooseSource = IDS_CHOOSE_SOURCE;                      // "[EXECUTE(.cl;%Fs)]"
inline constexpr UINT kSettingLibraryAndFile = IDS_SETTING_LIBRARY_AND_FILE;  // "%Fs: Setting library and file..."
inline constexpr UINT kNotACorrect = IDS_NOT_A_CORRECT;                       // "is not a correct"
inline constexpr UINT kCorrectFile = IDS_CORRECT_FILE;                        // "correct file"
inline constexpr UINT kForSelectedLibrary = IDS_FOR_SELECTED_LIBRARY;         // "%Fs for the selected library (%Fs)."
inline constexpr UINT kRefusalPrompt = IDS_REFUSAL_PROMPT;                    // the Abort/Retry/Ignore prompt
inline constexpr UINT kPerformingSearch = IDS_SUBMISSION_PERFORMING_SEARCH;   // "%Fs: Performing Search..."
inline constexpr UINT kLibraryList = IDS_LIBRARY_LIST;                        // "LIBRARIES -- PAGE 1"
inline constexpr UINT kFileList = IDS_FILE_LIST;                              // "FILES - PAGE 1"
inline constexpr UINT kCommunicationError = IDS_COMMUNICATION_ERROR;          // "Error Communicating with QUIRA-MERVA."
inline constexpr UINT kNotACorrectLibrary = IDS_NOT_A_CORRECT_LIBRARY;        // "%Fs is not a correct library name."
inline constexpr UINT kNotACorrectFile = IDS_NOT_A_CORRECT_FILE;              // "%Fs is not a correct file"

}  // namespace core::strings

#endif
