// The library's texts; every message box it shows has an OK button and the
// library's name as its caption.
#pragma once

namespace dlgtrap {

constexpr const char kMessageCaption[] = "dlgtrap.dll";
constexpr const char kNoToolbarPath[] = "Path to QUIRABAR.EXE not found in QUIRA-VK.INI";
constexpr const char kToolbarNotStarted[] = "Unable to Start QUIRA-MERVA Office!";
constexpr const char kResearchClientNotStarted[] = "Unable to start QUIRA.EXE";
constexpr const char kNoApplicationsSection[] = "Warning: There is no [Applications] section in quira-vk.ini!";

}  // namespace dlgtrap
