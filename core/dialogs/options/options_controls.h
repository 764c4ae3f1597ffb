// The Options dialog's template, its controls and its pages.
#pragma once

#include "core/dialogs/options/options_ids.h"

#include "platform/kernel/types.h"

#include <array>
#include <span>

namespace core::options {

inline constexpr WORD kOptionsDialogTemplate = IDD_OPTIONS;
inline constexpr UINT kDeleteQuestion = IDS_OPT_DELETE_QUESTION;  // "Are you sure you want to delete %s?"

namespace id {
inline constexpr int kTabBorder = IDC_OPT_TAB_BORDER;
inline constexpr int kTabs = IDC_OPT_TABS;
inline constexpr int kHelp = IDC_HELP_BUTTON;
// General.
inline constexpr int kSearchTypeGroup = IDC_OPT_SEARCH_TYPE_GROUP;
// The search type ids must stay consecutive: the dialog adds the stored default tab to this id and
// subtracts the id again on OK. A stored 2 checks the third button, Boolean.
inline constexpr int kFirstSearchType = IDC_OPT_CITATION;  // Get, Boolean, PROSA, QUIRACITE follow
inline constexpr int kLastSearchType = IDC_OPT_QUIRACITE;
inline constexpr int kMaskLabel = IDC_OPT_MASK_LABEL;
inline constexpr int kMask = IDC_OPT_MASK;
inline constexpr int kLogoffGroup = IDC_OPT_LOGOFF_GROUP;
inline constexpr int kLogoffAfter = IDC_OPT_LOGOFF_AFTER;
inline constexpr int kTimeout = IDC_OPT_TIMEOUT;
inline constexpr int kTimeoutArrows = IDC_OPT_TIMEOUT_ARROWS;
inline constexpr int kLogoffMinutes = IDC_OPT_LOGOFF_MINUTES;
inline constexpr int kShowToolbar = IDC_OPT_SHOW_TOOLBAR;
// Citations.
inline constexpr int kDownloadSizeGroup = IDC_OPT_DOWNLOAD_SIZE_GROUP;
inline constexpr int kWarnIfOver = IDC_OPT_WARN_IF_OVER;
inline constexpr int kPageThreshold = IDC_OPT_PAGE_THRESHOLD;
inline constexpr int kPageThresholdArrows = IDC_OPT_PAGE_THRESHOLD_ARROWS;
inline constexpr int kScreens = IDC_OPT_SCREENS;
inline constexpr int kRiruVivaGroup = IDC_OPT_RIRU_VIVA_GROUP;
// CheckRadioButton treats the ids from kOutline to kParagraph as one group and clears the others
// in it, so no button of another group may have an id between them.
inline constexpr int kOutline = IDC_OPT_OUTLINE;
inline constexpr int kParagraph = IDC_OPT_PARAGRAPH;
inline constexpr int kSelectiveDisplayGroup = IDC_OPT_SELECTIVE_DISPLAY_GROUP;
inline constexpr int kSelectiveDisplay = IDC_OPT_SELECTIVE_DISPLAY;
inline constexpr int kClear = IDC_OPT_CLEAR;
inline constexpr int kDefine = IDC_OPT_DEFINE;
// Together with kUseLastSetting the second radio group of the page, under the same rule for its
// ids.
inline constexpr int kUseThisSetting = IDC_OPT_USE_THIS_SETTING;
inline constexpr int kUseLastSetting = IDC_OPT_USE_LAST_SETTING;
// Sources.
inline constexpr int kFavouritesLabel = IDC_OPT_FAVOURITES_LABEL;
inline constexpr int kFavourites = IDC_OPT_FAVOURITES;
inline constexpr int kAdd = IDC_OPT_ADD;
inline constexpr int kDelete = IDC_OPT_DELETE;
// Save/Download.
inline constexpr int kSaveSearchesGroup = IDC_OPT_SAVE_SEARCHES_GROUP;
// Consecutive in this order: the save mode 0, 1 or 2 is added to this id to find the button, so
// mode 1 checks kSaveAsk.
inline constexpr int kSaveAutomatically = IDC_OPT_SAVE_AUTOMATICALLY;
inline constexpr int kSaveAsk = IDC_OPT_SAVE_ASK;
inline constexpr int kSaveNever = IDC_OPT_SAVE_NEVER;
inline constexpr int kDownloadAppGroup = IDC_OPT_DOWNLOAD_APP_GROUP;
inline constexpr int kDownloadApp = IDC_OPT_DOWNLOAD_APP;
}  // namespace id

// One page of the dialog. All pages share one template, and a page is the set of controls shown
// and enabled while its tab is in front.
struct OptionsPageInfo {
    const char* caption;
    DWORD helpContext;
    // The control that switchPage gives the keyboard focus when the page comes forward.
    int focus;  // IDOK for the OK button
    std::span<const int> controls;
};

// A control in one of these lists is hidden and disabled with its page. The tab border, the tabs
// and the Help button are in none of them, so switching pages leaves them alone. A new control
// that is missing here would not be hidden with its page.
inline constexpr int kGeneralControls[] = {
    id::kMask,        id::kMaskLabel,     id::kLogoffGroup,     id::kLogoffAfter, id::kLogoffMinutes,
    id::kTimeout,     id::kTimeoutArrows, id::kSearchTypeGroup, IDC_OPT_PROSA,    IDC_OPT_BOOLEAN,
    IDC_OPT_CITATION, IDC_OPT_QUIRACITE,  IDC_OPT_GET,          id::kShowToolbar};
inline constexpr int kCitationControls[] = {
    id::kOutline,           id::kParagraph,           id::kSelectiveDisplay,      id::kClear,         id::kDefine,
    id::kDownloadSizeGroup, id::kRiruVivaGroup,       id::kSelectiveDisplayGroup, id::kWarnIfOver,    id::kScreens,
    id::kPageThreshold,     id::kPageThresholdArrows, id::kUseThisSetting,        id::kUseLastSetting};
inline constexpr int kSourceControls[] = {id::kFavourites, id::kAdd, id::kDelete, id::kFavouritesLabel};
inline constexpr int kSaveDownloadControls[] = {id::kSaveSearchesGroup, id::kSaveAutomatically, id::kSaveAsk,
                                                id::kSaveNever,         id::kDownloadAppGroup,  id::kDownloadApp};

inline constexpr int kPageCount = 4;
// The position in this table is the page number used by the tab switcher, by the range checks in
// onOK (0 for the timeout, 1 for the page threshold) and by the number stored on OK. Moving a row
// changes what all of them refer to.
inline constexpr std::array<OptionsPageInfo, kPageCount> kPages = {{
    {"&General", 2100, 1, kGeneralControls},
    {"&Citations", 2200, id::kPageThreshold, kCitationControls},
    {"&Sources", 2300, id::kFavourites, kSourceControls},
    {"Save/&Download", 2400, 1, kSaveDownloadControls},
}};

}  // namespace core::options
