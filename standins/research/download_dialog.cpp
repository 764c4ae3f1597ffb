/*
 * Lets the user save the screen now showing to a file. runDownloadDialog blocks in a modal dialog;
 * its procedure hands the confirm button to confirm, which reads the fields, has saveScreen write
 * the text, and then notes the download with the client's control. The download is noted only once
 * the file is written, and only then does the dialog close with IDOK, so a failed write leaves the
 * user free to try another name.
 */
#include "standins/research/download_dialog.h"

#include "standins/research/control.h"
#include "standins/research/dde_server.h"
#include "standins/research/research_program.h"

#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/kernel/modules.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

namespace standin::research {

namespace {

// A name without a drive or folder goes into the download directory.
std::string downloadPath(const std::string& name)
{
    // One colon or backslash is enough to mark the name as a path, used as typed: CASE.TXT becomes
    // C:\QUIRA\DOWNLOAD\CASE.TXT, but A:CASE.TXT stays as it is.
    if (name.find_first_of(":\\") != std::string::npos)
        return name;
    return std::string(kDownloadDirectory) + "\\" + name;
}

bool checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

bool saveScreen(const std::string& path, bool append)
{
    HFILE file = HFILE_ERROR;
    if (append) {
        OFSTRUCT of{};
        file = OpenFile(path.c_str(), &of, OF_WRITE);
        if (file != HFILE_ERROR)
            _llseek(file, 0, 2);
    }
    // An append whose file can't be opened, such as one not there yet, falls through to here and
    // creates it.
    if (file == HFILE_ERROR)
        file = _lcreat(path.c_str(), 0);
    if (file == HFILE_ERROR)
        return false;
    std::string text;
    for (const std::string& line : ResearchClientControl::of(platform::Machine::current()).screen())
        text += line + "\r\n";
    // A short write, as on a full disk, counts as failure; the file is closed either way.
    const bool written = _lwrite(file, text.data(), static_cast<UINT>(text.size())) == text.size();
    _lclose(file);
    return written;
}

void confirm(HWND dialog)
{
    char name[256] = "";
    GetDlgItemText(dialog, kDownloadFileNameField, name, sizeof name);
    if (!name[0]) {
        MessageBeep(0);
        return;
    }
    DownloadRecord record;
    record.fileName = name;
    record.path = downloadPath(name);
    record.append = checked(dialog, kDownloadAppendBox);
    record.replace = checked(dialog, kDownloadReplaceBox);
    record.currentScreenOnly = checked(dialog, kDownloadCurrentScreenBox);
    record.allScreens = checked(dialog, kDownloadAllScreensBox);
    if (!saveScreen(record.path, record.append)) {
        MessageBox(dialog, ("Cannot write " + record.path).c_str(), kDownloadDialogTitle, MB_OK | MB_ICONHAND);
        return;
    }
    ResearchClientControl::of(platform::Machine::current()).noteDownload(std::move(record));
    EndDialog(dialog, IDOK);
}

BOOL downloadDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    // 255 characters plus the terminator fill the 256-byte buffer in confirm.
    case WM_INITDIALOG: SendDlgItemMessage(dialog, kDownloadFileNameField, EM_LIMITTEXT, 255, 0); return TRUE;
    case WM_COMMAND:
        if (wParam == kDownloadConfirmCommand) {
            confirm(dialog);
            return TRUE;
        }
        if (wParam == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}

}  // namespace

int runDownloadDialog(HWND frame)
{
    HINSTANCE instance = platform::instanceHandleOf(researchClientImage());
    return DialogBoxParam(instance, MAKEINTRESOURCE(kDownloadDialogTemplate), frame, &downloadDialogProc, 0);
}

}  // namespace standin::research
