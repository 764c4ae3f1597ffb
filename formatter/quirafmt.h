// QUIRAFMT, the download formatter: a library with one export, FMT_QRFRM,
// that turns a text file saved by the research client into structured text
// for a text import. It recognises the client's screen layout in the file
// (page lines, running heads, document separators, field headings), drops or
// keeps them as the caller asks, joins the screen lines of each paragraph and
// writes one of three layouts.
//
// Traps: the library keeps one value between calls, the reflow writer's
// at-line-start flag, in its data segment (FormatterInstance); it starts
// afresh when the library is loaded again after its last free. A call pumps
// messages after every line it reads, so a host must not start a second call
// from a message handler while one runs.
#pragma once

#include "platform/kernel/image.h"
#include "platform/kernel/installation.h"

#include <cstdint>

extern "C" int16_t FMT_QRFRM(int16_t bodyOnly, int16_t dropRunningHeads, int16_t dropPageLines, int16_t documentIdLine,
                             int16_t layout, int16_t lineWidth, const char* inputPath, const char* outputPath,
                             int16_t openMode);

namespace formatter {

using FormatProc = int16_t (*)(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, const char*, const char*, int16_t);

constexpr const char* kModuleName = "QUIRAFMT";
constexpr const char* kLibraryPath = "C:\\WINDOWS\\SYSTEM\\QUIRAFMT.DLL";
constexpr const char* kExportName = "FMT_QRFRM";
constexpr int16_t kOpenModeAppend = 91;

// The library's data segment: lives from the first load to the last free.
struct FormatterInstance : platform::ModuleInstance {
    bool reflowAtLineStart = false;
};

const platform::Image& quirafmtImage();
// The library file in the system directory.
platform::Manifest quirafmtManifest();

}  // namespace formatter
