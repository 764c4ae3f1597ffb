// The floating toolbar "QUIRA-MERVA Office" on the machine's drive: the
// program QUIRABAR.EXE (module "QUIRABAR") in the research client's folder,
// where the default configuration's [Toolbar] Path names it.
//
// Its window (class kToolbarClass, titled "QUIRA-MERVA Office", shown as
// WinExec asked) holds a row of buttons:
//
//   Research, Citation, Download  start the launcher TSLLINK.EXE (in the
//                                 toolbar's folder) with the request: the
//                                 text selected in the window that was
//                                 active before the toolbar, which the
//                                 toolbar asks for with WM_COPY and reads
//                                 from the clipboard (its first line). A
//                                 citation needs one: without a selection
//                                 Citation says so.
//   Client                        brings the research client to the front,
//                                 or starts it
//   Options                       the core library's Options dialog
//   Help                          the system's help file
//
// It shows the buttons that the research client's "QUIRA-MERVA Customize
// Toolbar" dialog chose (quira.ini, [Toolbar] Buttons=), all of them until
// the person chose. At its start it registers its window with the core library
// (QUIRAREGISTERTOOLBAR, found by name in QUIRA-VK.DLL, which it keeps
// loaded until it ends) and starts the research client beside it when that
// is not running. WM_CLOSE ends it. A second start leaves the running
// toolbar alone.
#pragma once

#include "platform/kernel/image.h"
#include "platform/kernel/installation.h"

namespace standin::toolbar {

constexpr const char* kProgramPath = "C:\\QUIRA\\QUIRABAR.EXE";
constexpr const char* kModuleName = "QUIRABAR";
constexpr const char* kToolbarClass = "QuiraBar";
constexpr const char* kToolbarTitle = "QUIRA-MERVA Office";
// The research client and the launcher it starts: this program file's
// folder holds them.
constexpr const char* kResearchClientFile = "QUIRA.EXE";
constexpr const char* kResearchClientModule = "QUIRA";
constexpr const char* kLauncherFile = "TSLLINK.EXE";

// The buttons' control ids.
enum ToolbarButton : int {
    kResearchButton = 101,
    kCitationButton = 102,
    kDownloadButton = 103,
    kClientButton = 104,
    kOptionsButton = 105,
    kHelpButton = 106,
};

const platform::Image& toolbarImage();

// The toolbar's program file for the default installation.
platform::Manifest toolbarManifest();

}  // namespace standin::toolbar
