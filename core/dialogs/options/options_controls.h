// The Options dialog's template, its controls and its pages.
#pragma once

#include "platform/kernel/types.h"

#include <array>
#include <span>

namespace core::options {

inline constexpr WORD kOptionsDialogTemplate = 104;
inline constexpr UINT kDeleteQuestion = 1204;  // "Are you sure you want to delete %s?"

namespace id {
inline constexpr int kTabBorder = 1000;
inline constexpr int kTabs = 1001;
inline constexpr int kHelp = 1002;
// General.
inline constexpr int kSearchTypeGroup = 1500;
inline constexpr int kFirstSearchType = 1027;  // Citation; Get, Boolean, PROSA, QUIRACITE follow
inline constexpr int kLastSearchType = 1031;
inline constexpr int kMaskLabel = 1126;
inline constexpr int kMask = 1121;
inline constexpr int kLogoffGroup = 1127;
inline constexpr int kLogoffAfter = 1128;
inline constexpr int kTimeout = 1004;
inline constexpr int kTimeoutArrows = 1026;
inline constexpr int kLogoffMinutes = 1129;
inline constexpr int kShowToolbar = 1124;
// Citations.
inline constexpr int kDownloadSizeGroup = 1322;
inline constexpr int kWarnIfOver = 1323;
inline constexpr int kPageThreshold = 1306;
inline constexpr int kPageThresholdArrows = 1200;
inline constexpr int kScreens = 1324;
inline constexpr int kRiruVivaGroup = 1325;
inline constexpr int kOutline = 1302;
inline constexpr int kParagraph = 1418;
inline constexpr int kSelectiveDisplayGroup = 1326;
inline constexpr int kSelectiveDisplay = 1307;
inline constexpr int kClear = 1304;
inline constexpr int kDefine = 1305;
inline constexpr int kUseThisSetting = 1035;
inline constexpr int kUseLastSetting = 1036;
// Sources.
inline constexpr int kFavouritesLabel = 1219;
inline constexpr int kFavourites = 1218;
inline constexpr int kAdd = 1217;
inline constexpr int kDelete = 1216;
// Save/Download.
inline constexpr int kSaveSearchesGroup = 1421;
inline constexpr int kSaveAutomatically = 1413;
inline constexpr int kSaveAsk = 1414;
inline constexpr int kSaveNever = 1415;
inline constexpr int kDownloadAppGroup = 1422;
inline constexpr int kDownloadApp = 1416;
}  // namespace id

struct OptionsPageInfo {
    const char* caption;
    DWORD helpContext;
    int focus;  // IDOK for the OK button
    std::span<const int> controls;
};

inline constexpr int kGeneralControls[] = {id::kMask,
                                           id::kMaskLabel,
                                           id::kLogoffGroup,
                                           id::kLogoffAfter,
                                           id::kLogoffMinutes,
                                           id::kTimeout,
                                           id::kTimeoutArrows,
                                           id::kSearchTypeGroup,
                                           1030,
                                           1029,
                                           1027,
                                           1031,
                                           1028,
                                           id::kShowToolbar};
inline constexpr int kCitationControls[] = {
    id::kOutline,           id::kParagraph,           id::kSelectiveDisplay,      id::kClear,         id::kDefine,
    id::kDownloadSizeGroup, id::kRiruVivaGroup,       id::kSelectiveDisplayGroup, id::kWarnIfOver,    id::kScreens,
    id::kPageThreshold,     id::kPageThresholdArrows, id::kUseThisSetting,        id::kUseLastSetting};
inline constexpr int kSourceControls[] = {id::kFavourites, id::kAdd, id::kDelete, id::kFavouritesLabel};
inline constexpr int kSaveDownloadControls[] = {id::kSaveSearchesGroup, id::kSaveAutomatically, id::kSaveAsk,
                                                id::kSaveNever,         id::kDownloadAppGroup,  id::kDownloadApp};

inline constexpr int kPageCount = 4;
inline constexpr std::array<OptionsPageInfo, kPageCount> kPages = {{
    {"&General", 2100, 1, kGeneralControls},
    {"&Citations", 2200, id::kPageThreshold, kCitationControls},
    {"&Sources", 2300, id::kFavourites, kSourceControls},
    {"Save/&Download", 2400, 1, kSaveDownloadControls},
}};

}  // namespace core::options
