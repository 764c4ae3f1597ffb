// QUIRAFVX, the Folio VIEWS extension: loaded by Folio VIEWS and Bound
// VIEWS into their process, it adds the research menu to their frame
// window and carries out its commands (FVEXTENSIONPROC), and it imports
// downloaded text into their infobases for the core library
// (QUIRAFOLIOIMPORT, GETACTIVEINFOBASESTATE, GETNEWAPPENDFLAGS).
//
// Traps:
// - The library's state is one copy for every program that loads it: the
//   core library asks GETNEWAPPENDFLAGS from whichever task runs the
//   research dialog, and sees the Folio windows that attached.
// - Each export takes an application type: 1 means Folio VIEWS, any other
//   type means Bound VIEWS.
// - The core library and DLGTRAP are loaded by name for one command and
//   freed after it; a missing one is silently skipped (see the commands).
#pragma once

#include "platform/kernel/image.h"
#include "platform/kernel/installation.h"

#include <cstdint>

extern "C" {
// The extension procedure; always 0.
int16_t FVEXTENSIONPROC(void* instance, uint16_t message, uint16_t wParam, void* lParam);
// Imports the text file at `temporaryPath` into an infobase of the Folio
// application of `appType`; a non-empty `targetPath` asks for a new
// infobase, prompted for with `documentName`. 1 imported, 0 not.
int16_t QUIRAFOLIOIMPORT(int16_t appType, const char* temporaryPath, const char* targetPath, const char* documentName);
// 0 an infobase is open and writable, 1 read-only, 2 none open, 3 the
// application (with this extension) is not running; shown when `show`.
int16_t GETACTIVEINFOBASESTATE(int16_t appType, int16_t show);
// Which create-new and append choices a download into the application
// may offer; the caller clears the four variables first.
int16_t GETNEWAPPENDFLAGS(int16_t appType, int16_t* newEnabled, int16_t* newChecked, int16_t* appendEnabled,
                          int16_t* appendChecked);
}

namespace folioext {

constexpr const char* kModuleName = "QUIRAFVX";
constexpr const char* kLibraryPath = "C:\\WINDOWS\\SYSTEM\\QUIRAFVX.DLL";

const platform::Image& quirafvxImage();
// The library file in the system directory.
platform::Manifest quirafvxManifest();

}  // namespace folioext
