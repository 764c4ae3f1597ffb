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
// Word's macros, one "<NAME>.LUA" each (Tools Macro, the QUIRA-MERVA menu).
constexpr const char* kMacroFolder = "C:\\WINWORD\\MACROS";
constexpr const char* kModuleName = "WINWORD";
constexpr const char* kMainClass = "OpusApp";
constexpr const char* kTitlePrefix = "Microsoft Word - ";

const platform::Image& wordImage();

// Word's files for the default installation.
platform::Manifest wordManifest();

// Word 2.0: the same program as module "MSWORD" in C:\MSWORD (the type 6
// row's path), with the same window class, title and DDE service; it
// takes Word 2.0's form of the statements too (word_dde.h).
constexpr const char* kWord2ProgramFolder = "C:\\MSWORD";
constexpr const char* kWord2ProgramPath = "C:\\MSWORD\\MSWORD.EXE";
constexpr const char* kWord2MacroFolder = "C:\\MSWORD\\MACROS";
constexpr const char* kWord2ModuleName = "MSWORD";

const platform::Image& word2Image();
platform::Manifest word2Manifest();

}  // namespace standin::wordproc
