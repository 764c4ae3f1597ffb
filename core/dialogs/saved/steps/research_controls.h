// The research dialog's controls that saved searches read and write, and
// the message that puts it into the Folio VIEWS Update Infobase form.
//
// The saved-search steps work on the research dialog only through these
// controls (and the tab switcher), as its fields follow their controls.
#pragma once

#include "platform/kernel/types.h"
#include "platform/user/winuser_constants.h"

namespace core::research_controls {

inline constexpr int kClient = 112;
inline constexpr int kCitation = 114;  // Citation and Get
inline constexpr int kRiruViva = 102;
inline constexpr int kRuzaruvu = 103;
inline constexpr int kQuirasee = 104;
inline constexpr int kQuirastat = 105;
inline constexpr int kSelectiveDisplay = 206;
inline constexpr int kSelectiveDisplayText = 1004;
inline constexpr int kDefineButton = 1005;
inline constexpr int kApplication = 125;
inline constexpr int kSource = 1015;
inline constexpr int kBooleanRequest = 904;
inline constexpr int kProsaRequest = 903;
inline constexpr int kMandatoryTerms = 1021;
inline constexpr int kDocuments = 1022;
inline constexpr int kQuiraciteCitation = 953;
inline constexpr int kAdditionalTerms = 958;
inline constexpr int kDateChoice = 959;
inline constexpr int kFirstDate = 960;
inline constexpr int kAndLabel = 209;
inline constexpr int kSecondDate = 1012;
inline constexpr int kView = 954;
inline constexpr int kRetrieveButton = 200;
inline constexpr int kBooleanSearchButton = 201;
inline constexpr int kProsaSearchButton = 202;
inline constexpr int kQuiraciteSearchButton = 1056;

// The tab switcher's border, as TABSWITCH names it.
inline constexpr int16_t kTabBorder = 1000;

// The view list: "CITE", "FULL", "KWIC" for Boolean and QUIRACITE, and
// "WideKWIC", "Where", "Why", "Options Screen" as well for PROSA.
inline constexpr UINT kFirstViewString = 313;
inline constexpr int kSearchViewCount = 3;
inline constexpr int kProsaViewCount = 7;

// Sent to the research dialog before a saved Update Infobase search runs
// at once: the dialog enters its update form (as opening argument 6 does)
// and answers 1.
inline constexpr UINT kEnterUpdateModeMessage = WM_USER + 0x101;

}  // namespace core::research_controls
