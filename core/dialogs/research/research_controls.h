// The research dialog's controls (dialog 100) and the lists of controls
// each function shows, in the order the dialog walks them. The saved-search
// steps work on the dialog through these ids too.
#pragma once

#include "core/dialogs/research/search_function.h"
#include "platform/kernel/types.h"
#include "platform/user/winuser_constants.h"

#include <array>
#include <cstdint>
#include <span>

namespace core::research {

inline constexpr uint16_t kResearchDialogTemplate = 100;

namespace id {
inline constexpr int kDefaultButton = 1;  // hidden; carries the Enter key
inline constexpr int kCancel = 2;
inline constexpr int kStatusLine = 101;
inline constexpr int kRiruViva = 102;
inline constexpr int kRuzaruvu = 103;
inline constexpr int kQuirasee = 104;
inline constexpr int kQuirastat = 105;
inline constexpr int kMaxDocumentsLabel = 110;
inline constexpr int kClient = 112;
inline constexpr int kCitationLabel = 113;
inline constexpr int kCitation = 114;
inline constexpr int kSignOffWhenDone = 123;
inline constexpr int kCloseClientWhenDone = 124;
inline constexpr int kTargetApplication = 125;
inline constexpr int kRetrieve = 200;
inline constexpr int kBooleanSearch = 201;
inline constexpr int kProsaSearch = 202;
inline constexpr int kOptions = 203;
inline constexpr int kSelectiveDisplay = 206;
inline constexpr int kViewLabel = 207;
inline constexpr int kDateLabel = 208;
inline constexpr int kAnd = 209;
inline constexpr int kAdditionalTermsLabel = 300;
inline constexpr int kProsaRequest = 903;
inline constexpr int kBooleanRequest = 904;
inline constexpr int kRequestLabel = 907;
inline constexpr int kSourceLabel = 909;
inline constexpr int kProsaHint = 910;
inline constexpr int kMandatoryTermsLabel = 911;
inline constexpr int kMandatoryTermsHint = 912;
inline constexpr int kQuiraciteCitation = 953;
inline constexpr int kViewList = 954;
inline constexpr int kAdditionalTerms = 958;
inline constexpr int kDateList = 959;
inline constexpr int kFirstDate = 960;
inline constexpr int kTabBorder = 1000;
inline constexpr int kTabSwitcher = 1001;
inline constexpr int kHelp = 1002;
inline constexpr int kSearchList = 1003;
inline constexpr int kSelectionText = 1004;
inline constexpr int kDefine = 1005;
inline constexpr int kCreateNew = 1006;
inline constexpr int kAppend = 1007;
inline constexpr int kUpdateTitleLabel = 1008;
inline constexpr int kCurrentQueryLabel = 1009;
inline constexpr int kTargetLabel = 1011;
inline constexpr int kSecondDate = 1012;
inline constexpr int kCurrentQueries = 1013;
inline constexpr int kInsertAtCursor = 1014;
inline constexpr int kSource = 1015;
inline constexpr int kMoreSources = 1016;
inline constexpr int kFavouriteSources = 1017;
inline constexpr int kConnectors = 1018;
inline constexpr int kQuiraciteCitationLabel = 1019;
inline constexpr int kMandatoryTerms = 1021;
inline constexpr int kMaxDocuments = 1022;
inline constexpr int kConnectorHint = 1028;
inline constexpr int kQuiraciteSearch = 1056;
inline constexpr int kAbout = 1057;
inline constexpr int kUpdateTitle = 1060;
inline constexpr int kMicroScroll = 1500;
}  // namespace id

inline constexpr std::array kCitationControls = {316,  113, 114,  102,  103,  206, 1004, 1005, 1010,
                                                 1011, 125, 1006, 1007, 1014, 123, 124,  200,  104};
inline constexpr std::array kGetControls = {316, 113, 114, 104, 105, 1010, 1011, 125, 1006, 1007, 1014, 123, 124, 200};
inline constexpr std::array kBooleanControls = {201, 1018, 907, 904, 1068};
inline constexpr std::array kProsaControls = {202, 907, 903, 910, 911, 1021, 912, 1500, 110, 1022, 1069};
inline constexpr std::array kQuiraciteControls = {1056, 1018, 1019, 953, 300, 1028, 958, 1070};
// Shown for the search functions, hidden for Citation and Get, left alone
// in update mode.
inline constexpr std::array kSearchListControls = {954, 959, 208, 207, 909, 1015, 1017};
// Shown when the Boolean page is entered in update mode.
inline constexpr std::array kUpdateListControls = {954, 959, 208, 207, 1008, 1060, 1013, 1009};

std::span<const int> functionControls(SearchFunction function);

inline constexpr int kFunctionCount = 5;

// The view list holds "CITE", "FULL" and "KWIC" for Boolean and QUIRACITE;
// PROSA offers all seven views (search::kViewPositions).
inline constexpr int kSearchViewPositions = 3;

// Sent to the dialog before a saved Update Infobase search runs at once:
// the dialog enters its update form (as opening argument 6 does) and
// answers 1.
inline constexpr UINT kEnterUpdateModeMessage = WM_USER + 0x101;

inline bool isCitationLike(SearchFunction function)
{
    return function == SearchFunction::Citation || function == SearchFunction::Get;
}

// The run button of a function, and the field the Enter key goes to when
// that button is disabled.
int runButtonOf(SearchFunction function);
int enterFieldOf(SearchFunction function);

// The tab caption ("Update Infobase" for Boolean in update mode) and the
// help context of a function.
const char* tabCaption(SearchFunction function, bool updateMode);
uint32_t helpContext(SearchFunction function, bool updateMode);

}  // namespace core::research
