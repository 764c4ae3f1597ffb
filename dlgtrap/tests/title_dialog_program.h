// A program that opens its infobase title dialog the way Folio VIEWS does:
// its frame window (class "FolioFrame") answers WM_COMMAND 112 by running a
// modal dialog whose field 100 takes the title and whose OK takes it. What
// the dialog took is kept in the machine's TitleDialogRecord.
#pragma once

#include "platform/kernel/image.h"
#include "platform/kernel/installation.h"
#include "platform/kernel/machine.h"

#include <string>
#include <vector>

namespace dlgtrap::tests {

constexpr const char* kTitleProgramPath = "C:\\VIEWS\\TITLEPRG.EXE";
constexpr const char* kTitleProgramModule = "TITLEPRG";
constexpr const char* kTitleFrameClass = "FolioFrame";
constexpr int kTitleCommand = 112;

struct TitleDialogRecord {
    explicit TitleDialogRecord(platform::Machine&) {}
    HWND dialog = 0;                  // the last dialog opened
    std::vector<std::string> titles;  // what OK took, in order
    int cancelled = 0;
};

const platform::Image& titleProgramImage();
platform::Manifest titleProgramManifest();

}  // namespace dlgtrap::tests
