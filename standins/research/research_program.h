// The research client on the machine's drive: the program QUIRA.EXE
// (module "QUIRA") and its library IDLIST.DLL with GetLogonId, in the
// client's program folder, plus its configuration file QUIRA.INI.
//
// The program makes its main window (frame_window.h), offers its DDE
// service and runs its message loop until WM_CLOSE ends it; its module goes
// with it. Its resources hold the "Download to File" dialog
// (download_dialog.h).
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
// The larger sample service's corpus and the sample brief written against
// it (corpus_generator.h).
platform::Manifest sampleDataManifest();

}  // namespace standin::research

// idlist.dll: the stored logon ID (possibly empty) into an 8-byte buffer;
// non-zero on success.
extern "C" int16_t GetLogonId(HWND owner, char* buffer);
