// The Word 6.0 stand-in on the machine's drive: the program WINWORD.EXE
// (module "WINWORD") in C:\WINWORD, the path of the default application
// table's type 2 row. Its main window, class "OpusApp", is titled
// "Microsoft Word - Document1" and shows the active document, which takes
// typed keys and pastes from the clipboard (word_processor.h).
//
// One Word runs at a time: a second start activates the first one's window
// and ends.
#pragma once

#include "platform/kernel/image.h"
#include "platform/kernel/installation.h"

namespace standin::wordproc {

constexpr const char* kProgramFolder = "C:\\WINWORD";
constexpr const char* kProgramPath = "C:\\WINWORD\\WINWORD.EXE";
constexpr const char* kModuleName = "WINWORD";
constexpr const char* kMainClass = "OpusApp";
constexpr const char* kTitlePrefix = "Microsoft Word - ";

const platform::Image& wordImage();

// Word's files for the default installation.
platform::Manifest wordManifest();

}  // namespace standin::wordproc
