// The system's configuration file QUIRA-VK.INI and the names in it.
//
// The file is always named without a directory, so the platform finds it in
// the Windows directory; every module that touches it uses the same bare
// name. Section and key names are matched without regard to case: the
// library writes "OPTIONS" for most keys and "Options" for QuiraIniFile and
// FolioInsert, and readers must not care.
#pragma once

namespace core::config {

inline constexpr const char kConfigFile[] = "QUIRA-VK.INI";

inline constexpr const char kOptionsSection[] = "OPTIONS";
// The spelling used for the keys the installer and the retrieval write.
inline constexpr const char kOptionsSectionMixed[] = "Options";
inline constexpr const char kFavouritesSection[] = "LIBRARY/FILES";
inline constexpr const char kApplicationsSection[] = "Applications";
inline constexpr const char kToolbarSection[] = "Toolbar";
inline constexpr const char kToolbarPathKey[] = "Path";
inline constexpr const char kSavedSearchesSection[] = "SavedSearchList";

// The research client's own configuration file: named by QuiraIniFile, read
// for one key only.
inline constexpr const char kClientSettingsSection[] = "Current USP Settings";
inline constexpr const char kValidationKey[] = "Validation";

}  // namespace core::config
