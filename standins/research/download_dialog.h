// The research client's "Download to File" dialog (a dialog of class
// "#32770"): a file name field (2304), four check boxes (2048 append, 2049
// replace, 1792 current screen only, 1793 all screens) and the Download
// button, whose command 769 confirms it. The frame window opens it on its
// menu command kDownloadToFileCommand or on Ctrl+D.
//
// Confirming with a file name saves the screen as it is then, one line per
// screen line, to that file (a bare name goes into the download directory;
// appended when "Append" is checked, else replaced) and notes the download
// in the client's control (ResearchClientControl::downloads). Confirming
// without a name beeps and keeps the dialog open. Cancel saves nothing.
#pragma once

#include "standins/research/research_client_ids.h"

#include "platform/kernel/types.h"

#include <string>

namespace standin::research {

constexpr const char* kDownloadDialogTitle = "Download to File";
constexpr int kDownloadDialogTemplate = IDD_DOWNLOAD;
constexpr int kDownloadFileNameField = IDC_DOWNLOAD_FILE_NAME;
constexpr int kDownloadAppendBox = IDC_DOWNLOAD_APPEND;
constexpr int kDownloadReplaceBox = IDC_DOWNLOAD_REPLACE;
constexpr int kDownloadCurrentScreenBox = IDC_DOWNLOAD_CURRENT_SCREEN;
constexpr int kDownloadAllScreensBox = IDC_DOWNLOAD_ALL_SCREENS;
constexpr int kDownloadConfirmCommand = IDC_DOWNLOAD_CONFIRM;
// The frame window's menu command that opens the dialog.
constexpr int kDownloadToFileCommand = IDM_DOWNLOAD_TO_FILE;

// One confirmed download, as the dialog held it.
struct DownloadRecord {
    std::string fileName;  // as typed
    std::string path;      // the file written
    bool append = false;
    bool replace = false;
    bool currentScreenOnly = false;
    bool allScreens = false;
};

// Runs the dialog modally over the frame window; IDOK after a download,
// IDCANCEL when cancelled, -1 when it could not be made.
int runDownloadDialog(HWND frame);

}  // namespace standin::research
