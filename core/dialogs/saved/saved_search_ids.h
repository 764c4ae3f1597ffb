// Resource and control numbers of the saved-search dialogs
// (core/resources/saved-search.rc) and their strings.
#pragma once

#include "platform/kernel/types.h"

namespace core::saved {

inline constexpr WORD kSaveSearchDialog = 110;     // "Save this Search?"
inline constexpr WORD kSelectSearchDialog = 2000;  // "Select Saved Search"

// "Save this Search?"
inline constexpr int kNameField = 1052;
inline constexpr int kAutomaticallyRadio = 1048;  // the radios in SaveSearchMode order
inline constexpr int kAskEachTimeRadio = 1049;
inline constexpr int kNeverRadio = 1050;
inline constexpr int kSaveButton = 1053;
inline constexpr int kDontSaveButton = 1051;
inline constexpr int kHelpButton = 1002;
inline constexpr DWORD kSaveSearchHelpContext = 1620;

// "Select Saved Search"
inline constexpr int kSearchList = 1517;
inline constexpr int kClientChoice = 1513;
inline constexpr int kSourceChoice = 1512;
inline constexpr int kSourceLabel = 1046;
inline constexpr int kServicesGroup = 1045;
inline constexpr int kRiruVivaBox = 102;
inline constexpr int kRuzaruvuBox = 103;
inline constexpr int kQuiraseeBox = 104;
inline constexpr int kQuirastatBox = 105;
inline constexpr int kRequestLabel = 1054;
inline constexpr int kRequestText = 1004;
inline constexpr int kDateLabel = 208;
inline constexpr int kDateChoice = 959;
inline constexpr int kFirstDate = 960;
inline constexpr int kAndLabel = 209;
inline constexpr int kSecondDate = 1012;
inline constexpr int kDeleteButton = 1510;
inline constexpr int kDeleteAllButton = 1511;
inline constexpr DWORD kSelectSearchHelpContext = 3000;
// Tab stops of the list, in dialog units: the name, then the date.
inline constexpr int kNameTabStop = 2;
inline constexpr int kDateTabStop = 160;

// Strings.
inline constexpr UINT kTooManySearches = 3001;
inline constexpr UINT kBadSearchName = 3002;
inline constexpr UINT kReplaceSearch = 3003;  // "%Fs": the name
inline constexpr UINT kDeleteSearchQuestion = 3004;
inline constexpr UINT kDeleteAllQuestion = 3005;
inline constexpr UINT kTessalineCaption = 3006;  // "QUIRA-MERVA Tessaline"
inline constexpr UINT kCitationLabel = 3007;
inline constexpr UINT kBooleanLabel = 3008;
inline constexpr UINT kQuiraciteLabel = 3009;
inline constexpr UINT kProsaLabel = 3010;
inline constexpr UINT kFirstDateChoice = 3011;  // "N/A"; 3011 + position up to "Date Is"
inline constexpr int kDateChoiceCount = 5;
inline constexpr int kDateBetween = 3;
inline constexpr int kNoDate = 0;  // "N/A"

}  // namespace core::saved
