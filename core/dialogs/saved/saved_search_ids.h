// Resource and control numbers of the saved-search dialogs and their
// strings, written once: core/resources/saved-search.rc includes this header
// (only its #defines count there) and the code uses the constants below.
#pragma once

#define IDD_SAVE_SEARCH 110     // "Save this Search?"
#define IDD_SELECT_SEARCH 2000  // "Select Saved Search"

// "Save this Search?"
#define IDC_SAVE_NAME 1052
#define IDC_SAVE_AUTOMATICALLY 1048  // the radios in SaveSearchMode order
#define IDC_SAVE_ASK_EACH_TIME 1049
#define IDC_SAVE_NEVER 1050
#define IDC_SAVE_SAVE 1053
#define IDC_SAVE_DONT_SAVE 1051
#define IDC_SAVED_HELP 1002  // the Help button of both dialogs

// "Select Saved Search"
#define IDC_SAVED_LIST 1517
#define IDC_SAVED_CLIENT 1513
#define IDC_SAVED_SOURCE 1512
#define IDC_SAVED_SOURCE_LABEL 1046
#define IDC_SAVED_SERVICES_GROUP 1045
#define IDC_SAVED_RIRU_VIVA 102
#define IDC_SAVED_RUZARUVU 103
#define IDC_SAVED_QUIRASEE 104
#define IDC_SAVED_QUIRASTAT 105
#define IDC_SAVED_REQUEST_LABEL 1054
#define IDC_SAVED_REQUEST 1004
#define IDC_SAVED_DATE_LABEL 208
#define IDC_SAVED_DATE_CHOICE 959
#define IDC_SAVED_FIRST_DATE 960
#define IDC_SAVED_AND_LABEL 209
#define IDC_SAVED_SECOND_DATE 1012
#define IDC_SAVED_DELETE 1510
#define IDC_SAVED_DELETE_ALL 1511

// Strings.
#define IDS_TOO_MANY_SEARCHES 3001
#define IDS_BAD_SEARCH_NAME 3002
#define IDS_REPLACE_SEARCH 3003  // "%Fs": the name
#define IDS_DELETE_SEARCH_QUESTION 3004
#define IDS_DELETE_ALL_QUESTION 3005
#define IDS_SAVED_TESSALINE_CAPTION 3006  // "QUIRA-MERVA Tessaline"
#define IDS_SAVED_CITATION_LABEL 3007
#define IDS_SAVED_BOOLEAN_LABEL 3008
#define IDS_SAVED_QUIRACITE_LABEL 3009
#define IDS_SAVED_PROSA_LABEL 3010
// "N/A", then one string per date choice up to "Date Is".
#define IDS_SAVED_DATE_NONE 3011
#define IDS_SAVED_DATE_AFTER 3012
#define IDS_SAVED_DATE_BEFORE 3013
#define IDS_SAVED_DATE_BETWEEN 3014
#define IDS_SAVED_DATE_IS 3015

#ifndef RC_INVOKED

#include "platform/kernel/types.h"

namespace core::saved {

inline constexpr WORD kSaveSearchDialog = IDD_SAVE_SEARCH;
inline constexpr WORD kSelectSearchDialog = IDD_SELECT_SEARCH;

// "Save this Search?"
inline constexpr int kNameField = IDC_SAVE_NAME;
inline constexpr int kAutomaticallyRadio = IDC_SAVE_AUTOMATICALLY;
inline constexpr int kAskEachTimeRadio = IDC_SAVE_ASK_EACH_TIME;
inline constexpr int kNeverRadio = IDC_SAVE_NEVER;
inline constexpr int kSaveButton = IDC_SAVE_SAVE;
inline constexpr int kDontSaveButton = IDC_SAVE_DONT_SAVE;
inline constexpr int kHelpButton = IDC_SAVED_HELP;
inline constexpr DWORD kSaveSearchHelpContext = 1620;

// "Select Saved Search"
inline constexpr int kSearchList = IDC_SAVED_LIST;
inline constexpr int kClientChoice = IDC_SAVED_CLIENT;
inline constexpr int kSourceChoice = IDC_SAVED_SOURCE;
inline constexpr int kSourceLabel = IDC_SAVED_SOURCE_LABEL;
inline constexpr int kServicesGroup = IDC_SAVED_SERVICES_GROUP;
inline constexpr int kRiruVivaBox = IDC_SAVED_RIRU_VIVA;
inline constexpr int kRuzaruvuBox = IDC_SAVED_RUZARUVU;
inline constexpr int kQuiraseeBox = IDC_SAVED_QUIRASEE;
inline constexpr int kQuirastatBox = IDC_SAVED_QUIRASTAT;
inline constexpr int kRequestLabel = IDC_SAVED_REQUEST_LABEL;
inline constexpr int kRequestText = IDC_SAVED_REQUEST;
inline constexpr int kDateLabel = IDC_SAVED_DATE_LABEL;
inline constexpr int kDateChoice = IDC_SAVED_DATE_CHOICE;
inline constexpr int kFirstDate = IDC_SAVED_FIRST_DATE;
inline constexpr int kAndLabel = IDC_SAVED_AND_LABEL;
inline constexpr int kSecondDate = IDC_SAVED_SECOND_DATE;
inline constexpr int kDeleteButton = IDC_SAVED_DELETE;
inline constexpr int kDeleteAllButton = IDC_SAVED_DELETE_ALL;
inline constexpr DWORD kSelectSearchHelpContext = 3000;
// Tab stops of the list, in dialog units: the name, then the date.
inline constexpr int kNameTabStop = 2;
inline constexpr int kDateTabStop = 160;

// Strings.
inline constexpr UINT kTooManySearches = IDS_TOO_MANY_SEARCHES;
inline constexpr UINT kBadSearchName = IDS_BAD_SEARCH_NAME;
inline constexpr UINT kReplaceSearch = IDS_REPLACE_SEARCH;
inline constexpr UINT kDeleteSearchQuestion = IDS_DELETE_SEARCH_QUESTION;
inline constexpr UINT kDeleteAllQuestion = IDS_DELETE_ALL_QUESTION;
inline constexpr UINT kTessalineCaption = IDS_SAVED_TESSALINE_CAPTION;
inline constexpr UINT kCitationLabel = IDS_SAVED_CITATION_LABEL;
inline constexpr UINT kBooleanLabel = IDS_SAVED_BOOLEAN_LABEL;
inline constexpr UINT kQuiraciteLabel = IDS_SAVED_QUIRACITE_LABEL;
inline constexpr UINT kProsaLabel = IDS_SAVED_PROSA_LABEL;
inline constexpr UINT kFirstDateChoice = IDS_SAVED_DATE_NONE;  // + position up to "Date Is"
inline constexpr int kDateChoiceCount = IDS_SAVED_DATE_IS - IDS_SAVED_DATE_NONE + 1;
inline constexpr int kDateBetween = IDS_SAVED_DATE_BETWEEN - IDS_SAVED_DATE_NONE;
inline constexpr int kNoDate = 0;  // "N/A"

}  // namespace core::saved

#endif
