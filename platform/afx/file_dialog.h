// The framework's Open and Save As dialog (in place of the MFC 2.x file
// dialog class): a filter written as "|"-separated description and pattern
// pairs ending in "||", a default extension, an initial name and
// directory, the OFN flags; doModal answers IDOK or IDCANCEL and pathName
// the chosen file.
#pragma once

#include "platform/resources/command_ids.h"
#include "platform/shell/commdlg.h"

#include <string>

namespace afx {

// "Text (*.txt)|*.txt|All Files (*.*)|*.*||" as the NUL-separated list the
// dialogs read.
std::string fileFilter(const std::string& bars);

class FileDialog {
public:
    FileDialog(bool open, std::string defaultExtension = {}, std::string fileName = {},
               DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, std::string filter = {}, HWND parent = 0);

    int doModal();
    std::string pathName() const { return file_; }
    std::string fileName() const;

    // Filled in before doModal: the dialog's title and initial directory.
    std::string title;
    std::string initialDirectory;
    int filterIndex = 1;
    OPENFILENAME ofn{};

private:
    bool open_;
    std::string defaultExtension_;
    std::string filter_;
    char buffer_[256] = {};
    std::string file_;
};

}  // namespace afx
