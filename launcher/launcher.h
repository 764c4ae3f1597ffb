// TSLLINK.EXE, the launcher the floating toolbar starts when the user asks
// for research from outside a word processor: it makes sure the research
// client and the toolbar run, opens the research dialog on a suitable
// window (Folio VIEWS' frame when a request text is given and VIEWS runs,
// else the toolbar, else the active window), delivers a download to the
// chosen application, and ends with exit code 1. It has no window of its
// own; everything happens while it starts.
//
// It reaches the core library and the dialog hook library by the export
// numbers it links to: QUIRADIALOG (114), QUIRADOWNLOADTOAPP (157) and
// QUIRAENDSESSION (159) of QUIRA-VK, DHSTARTQUIRATOOLBAR (2) of DLGTRAP.
#pragma once

#include "platform/kernel/image.h"
#include "platform/kernel/installation.h"

#include <cstdint>

namespace launcher {

inline constexpr const char kModuleName[] = "TSLLINK";
inline constexpr const char kProgramPath[] = "C:\\QUIRA\\TSLLINK.EXE";

inline constexpr uint16_t kQuiraDialogOrdinal = 114;
inline constexpr uint16_t kDownloadToAppOrdinal = 157;
inline constexpr uint16_t kEndSessionOrdinal = 159;
inline constexpr uint16_t kStartToolbarOrdinal = 2;

// The research dialog's function for a research started by the launcher.
inline constexpr int16_t kLauncherFunction = 7;
// QUIRADIALOG's answer when the user asked for a download.
inline constexpr int16_t kDownloadAsked = 4;

const platform::Image& launcherImage();
platform::Manifest launcherManifest();

}  // namespace launcher
