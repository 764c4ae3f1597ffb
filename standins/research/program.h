// The research client on the machine's drive: the program QUIRA.EXE
// (module "QUIRA") and its library IDLIST.DLL with GetLogonId, in the
// client's program folder, plus its configuration file QUIRA.INI.
//
// Not written yet: the main window "QuiraFrame" titled "QUIRA-MERVA
// Research Software Version 4.0" (minimise, maximise, restore, activate,
// WM_CLOSE ending the program) waits for the window manager; until then the
// program's message loop waits on the scheduler and ResearchClientControl::
// close() stands in for WM_CLOSE. Painting the 80-column screen in a
// fixed-pitch face comes with the drawing layer, in the window's WM_PAINT.
// The "Download to File" dialog comes with the window.
#pragma once

#include "platform/kernel/image.h"
#include "platform/kernel/installation.h"
#include "platform/kernel/types.h"

namespace standin::research {

constexpr const char* kProgramFolder = "C:\\QUIRA";
constexpr const char* kProgramPath = "C:\\QUIRA\\QUIRA.EXE";
constexpr const char* kIdListPath = "C:\\QUIRA\\IDLIST.DLL";
constexpr const char* kClientIniPath = "C:\\WINDOWS\\QUIRA.INI";
constexpr const char* kModuleName = "QUIRA";

const platform::Image& researchClientImage();
const platform::Image& idListImage();

// The research client's files for the default installation.
platform::Manifest researchClientManifest();

}  // namespace standin::research

// idlist.dll: the stored logon ID (possibly empty) into an 8-byte buffer;
// non-zero on success.
extern "C" int16_t GetLogonId(HWND owner, char* buffer);
