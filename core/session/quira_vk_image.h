// QUIRA-VK, the core library, as the machine loads it: its image (module
// name, exports, resources, start and stop, its load-time link to the tab
// dialog library TABSHEET) and its file in the system directory for the
// default installation, with the dialogs' bitmap files beside it.
#pragma once

#include "platform/kernel/image.h"
#include "platform/kernel/installation.h"

namespace core {

inline constexpr const char kQuiraVkModuleName[] = "QUIRA-VK";
inline constexpr const char kQuiraVkDirectory[] = "C:\\WINDOWS\\SYSTEM\\";
inline constexpr const char kQuiraVkLibraryPath[] = "C:\\WINDOWS\\SYSTEM\\QUIRA-VK.DLL";

// The tab dialog library, loaded (and started) before QUIRA-VK, and the
// exports QUIRA-VK takes from it.
inline constexpr const char kTabsheetModule[] = "TABSHEET";
inline constexpr const char kTabsheetFile[] = "TABSHEET.DLL";
inline constexpr const char* kTabsheetImports[] = {"INITTABSWITCHER", "_TABSWITCH", "_FTABSWITCHERACCEL",
                                                   "PUSHTABDLG",      "POPTABDLG",  "_LPBCOPYLPRGB"};

const platform::Image& quiraVkImage();
platform::Manifest quiraVkManifest();

}  // namespace core
