// GetOpenFileName and GetSaveFileName: the dialogs of file_dialogs.rc run
// by the platform's dialog manager. Their messages are the platform's own
// wording; their caption is the dialog's.
#include "platform/shell/commdlg.h"

#include "platform/kernel/ansi/charset.h"
#include "platform/kernel/dos.h"
#include "platform/kernel/files.h"
#include "platform/kernel/machine.h"
#include "platform/resources/resource_script_parser.h"
#include "platform/shell/file_filter.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/message_api.h"
#include "platform/user/window_api.h"

#include <cstring>
#include <filesystem>
#include <set>

// Runs the Open and Save dialogs modally on behalf of a caller's OPENFILENAME. runFileDialog
// checks the structure, builds a FileDialog on its stack and passes its address to fileDialogProc,
// which keeps it in DWL_USER for later messages. Choices in the lists and combos change the
// directory or the patterns and refill the dialog through enterDirectory. onOk validates the typed
// name and lets giveBack write the results. Failure codes are kept per task, cleared when the next
// dialog starts and read by CommDlgExtendedError.
extern const std::string_view kFileDialogScript;
extern const std::string_view kFileDialogIdsHeader;

namespace platform::shell {

namespace {

constexpr uint16_t kOpenTemplate = IDD_FILE_OPEN;
constexpr uint16_t kSaveTemplate = IDD_FILE_SAVE;
// Applied to the name field with EM_LIMITTEXT; typed text thus fits the 256-byte buffer in onOk.
constexpr int kNameLimit = 127;
constexpr const char* kInvalidNameCharacters = "\"*+,/:;<=>?[]|";

// The dialogs' templates, read once per machine.
struct FileDialogTemplates {
    explicit FileDialogTemplates(Machine&)
        : script(parseResourceScript(kFileDialogScript, "file_dialogs.rc", [](std::string_view name) {
              // Only the ids header is provided; for any other name the empty result makes the
              // parser skip the #include.
              return name == "platform/shell/file_dialog_ids.h" ? std::optional(kFileDialogIdsHeader) : std::nullopt;
          }))
    {}
    ResourceScript script;
};

// Why the task's last common dialog returned FALSE.
struct CommonDialogError {
    DWORD code = 0;
};

// Returns a reference so that callers can assign the code. It needs a current task, which
// CommDlgExtendedError checks before calling.
DWORD& lastError() { return Task::current()->data<CommonDialogError>().code; }

Dos& dos() { return Machine::current().dos(); }

// False also for a path without a host counterpart. The error_code overload reports trouble as
// false instead of throwing.
bool isDirectory(const std::string& full)
{
    auto host = dos().hostPath(full);
    std::error_code ec;
    return host && std::filesystem::is_directory(*host, ec);
}

bool isFile(const std::string& full)
{
    auto host = dos().hostPath(full);
    std::error_code ec;
    return host && std::filesystem::is_regular_file(*host, ec);
}

std::string joinPath(const std::string& dir, const std::string& name)
{
    // A root already ends in a backslash: "C:\" and "A.TXT" give "C:\A.TXT", while "C:\WORK" needs
    // one inserted.
    return dir.empty() || dir.back() == '\\' ? dir + name : dir + "\\" + name;
}

std::string parentOf(const std::string& full)
{
    size_t slash = full.rfind('\\');
    // A last backslash at index 2 belongs to the root, so it is kept: "C:\A.TXT" gives "C:\", and
    // "C:\WORK\A.TXT" gives "C:\WORK". The parent of a root is the root itself.
    if (slash == std::string::npos || slash <= 2)
        return full.substr(0, 3);
    return full.substr(0, slash);
}

std::string fileNameOf(const std::string& path)
{
    // The colon counts as a separator too, so "C:A.TXT" yields "A.TXT". A path that ends in a
    // separator yields an empty name.
    size_t slash = path.find_last_of("\\:");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool validName(const std::string& full)
{
    // After "X:\" each component is a DOS name.
    for (size_t i = 3; i < full.size(); ++i) {
        // Unsigned, because accented ANSI characters would be negative as plain char and fail the
        // control character test.
        unsigned char c = static_cast<unsigned char>(full[i]);
        if (c < 0x20 || (c != '\\' && std::strchr(kInvalidNameCharacters, c)))
            return false;
    }
    // Something must follow the root, and a trailing backslash would leave the file name empty.
    return full.size() > 3 && full.back() != '\\';
}

// State of one running dialog. It lives on the stack of runFileDialog, which is enough because the
// dialog is modal.
struct FileDialog {
    OPENFILENAME* ofn = nullptr;
    bool save = false;
    std::string directory;  // full DOS path
    std::vector<FilterEntry> filters;
    // OPENFILENAME counts filters from 1; runFileDialog subtracts on the way in and giveBack adds
    // on the way out.
    int filterIndex = 0;  // 0-based
    std::vector<std::string> patterns;
    std::string title;

    void choosePatterns(const std::string& text)
    {
        patterns = splitPatterns(text);
        // Keeps the list from being empty, which would leave the file list blank and the name
        // field without a pattern.
        if (patterns.empty())
            patterns = {"*.*"};
    }
    std::string patternText() const
    {
        std::string out;
        for (auto& p : patterns)
            out += (out.empty() ? "" : ";") + p;
        return out;
    }
};

// Null until WM_INITDIALOG has stored the pointer; fileDialogProc handles that case.
FileDialog* stateOf(HWND dialog) { return reinterpret_cast<FileDialog*>(GetWindowLong(dialog, DWL_USER)); }

// Rebuilds the file, directory and drive lists from the state. The directory must be a full path,
// since its length and first letter are used.
void fillLists(HWND dialog, FileDialog& fd)
{
    SetDlgItemText(dialog, kDirectoryLabel, ansi::toLowerCopy(fd.directory).c_str());
    HWND files = GetDlgItem(dialog, kFileList);
    SendMessage(files, LB_RESETCONTENT, 0, 0);
    // A file can match several patterns, such as "*.txt" and "*.*", but is listed once.
    std::set<std::string> seen;
    for (auto& pattern : fd.patterns) {
        _find_t found{};
        for (unsigned rc = _dos_findfirst(joinPath(fd.directory, pattern).c_str(), 0, &found); rc == 0;
             rc = _dos_findnext(&found)) {
            std::string name = ansi::toLowerCopy(found.name);
            if (seen.insert(name).second)
                SendMessage(files, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        }
    }
    HWND dirs = GetDlgItem(dialog, kDirectoryList);
    SendMessage(dirs, LB_RESETCONTENT, 0, 0);
    // A path longer than "C:\" has a parent. The entry is added by hand because the search below
    // drops "." and "..".
    if (fd.directory.size() > 3)
        SendMessage(dirs, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("[..]"));
    _find_t found{};
    // Searching with _A_SUBDIR returns ordinary files as well, hence the attribute test inside the
    // loop.
    for (unsigned rc = _dos_findfirst(joinPath(fd.directory, "*.*").c_str(), _A_SUBDIR, &found); rc == 0;
         rc = _dos_findnext(&found)) {
        std::string name = found.name;
        if ((found.attrib & _A_SUBDIR) && name != "." && name != "..")
            SendMessage(dirs, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(("[" + ansi::toLowerCopy(name) + "]").c_str()));
    }
    HWND drives = GetDlgItem(dialog, kDriveCombo);
    SendMessage(drives, CB_RESETCONTENT, 0, 0);
    for (char d = 'A'; d <= 'Z'; ++d)
        if (dos().driveFolder(d)) {
            // onCommand takes the drive letter back from index 2 of this "[-c-]" form, so both
            // places must change together.
            std::string entry = std::string("[-") + static_cast<char>(d - 'A' + 'a') + "-]";
            // The returned index is used for the selection because a sorted combo may not place
            // the entry last.
            LRESULT at = SendMessage(drives, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
            if (d == fd.directory[0])
                SendMessage(drives, CB_SETCURSEL, static_cast<WPARAM>(at), 0);
        }
}

void enterDirectory(HWND dialog, FileDialog& fd, const std::string& full)
{
    // Callers also pass the dialog's own directory here to refresh after a pattern change; the
    // self-assignment is harmless.
    fd.directory = full;
    fillLists(dialog, fd);
    SetDlgItemText(dialog, kFileNameEdit, fd.patternText().c_str());
    SendDlgItemMessage(dialog, kFileNameEdit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
}

std::string resolve(const FileDialog& fd, const std::string& text)
{
    // A drive prefix is taken as typed. A leading backslash borrows the drive on show: in
    // "C:\WORK", "\DOC\A.TXT" becomes "C:\DOC\A.TXT". Anything else is relative to the directory
    // on show, not to the task's current one.
    if (text.size() >= 2 && text[1] == ':')
        return dos().fullPath(text);
    if (!text.empty() && text[0] == '\\')
        return dos().fullPath(fd.directory.substr(0, 2) + text);
    return dos().fullPath(joinPath(fd.directory, text));
}

bool ask(HWND dialog, const FileDialog& fd, const std::string& text, UINT style)
{
    return MessageBox(dialog, text.c_str(), fd.title.c_str(), style) == IDYES;
}

void tell(HWND dialog, const FileDialog& fd, const std::string& text)
{
    MessageBox(dialog, text.c_str(), fd.title.c_str(), MB_OK | MB_ICONEXCLAMATION);
    // Returns the user to the name field with its text selected, so that typing replaces the
    // rejected name.
    SetFocus(GetDlgItem(dialog, kFileNameEdit));
    SendDlgItemMessage(dialog, kFileNameEdit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
}

// The file name is handed back; false when it does not fit the buffer.
bool giveBack(FileDialog& fd, const std::string& full, bool readOnly)
{
    OPENFILENAME& o = *fd.ofn;
    // The terminator needs room as well: "C:\A.TXT" has 8 characters and takes 9 bytes.
    if (full.size() + 1 > o.nMaxFile) {
        if (o.nMaxFile >= 2) {
            // A caller whose buffer is too small finds the needed size in its first two bytes,
            // capped at 0xFFFF.
            auto needed = static_cast<WORD>(std::min<size_t>(full.size() + 1, 0xFFFF));
            std::memcpy(o.lpstrFile, &needed, sizeof needed);
        }
        lastError() = FNERR_BUFFERTOOSMALL;
        return false;
    }
    std::memcpy(o.lpstrFile, full.c_str(), full.size() + 1);
    // For "C:\WORK\A.TXT" the name offset is 8 and the extension offset 10. Without a dot the
    // extension offset points at the terminator.
    size_t nameAt = full.rfind('\\') + 1;
    o.nFileOffset = static_cast<UINT>(nameAt);
    size_t dot = full.find('.', nameAt);
    o.nFileExtension = static_cast<UINT>(dot == std::string::npos ? full.size() : dot + 1);
    if (o.lpstrFileTitle && o.nMaxFileTitle > 0) {
        std::string name = full.substr(nameAt);
        // A title that is too long is cut, unlike the path: a size of 13 keeps 12 characters.
        size_t n = std::min<size_t>(name.size(), o.nMaxFileTitle - 1);
        std::memcpy(o.lpstrFileTitle, name.data(), n);
        o.lpstrFileTitle[n] = '\0';
    }
    o.nFilterIndex = fd.filters.empty() ? 0 : static_cast<DWORD>(fd.filterIndex + 1);
    // Both flags are results here, so values left from the caller's input are cleared first.
    o.Flags = (o.Flags & ~(OFN_READONLY | OFN_EXTENSIONDIFFERENT)) | (readOnly ? OFN_READONLY : 0);
    if (o.lpstrDefExt && *o.lpstrDefExt) {
        std::string ext = dot == std::string::npos ? std::string() : full.substr(dot + 1);
        if (!ansi::equalsNoCase(ext, o.lpstrDefExt))
            o.Flags |= OFN_EXTENSIONDIFFERENT;
    }
    return true;
}

// Reads the name field and tries its meanings in order: pattern, directory, file name. Most early
// returns leave the dialog open for another try; only a result that does not fit the caller's
// buffer closes it without success.
void onOk(HWND dialog, FileDialog& fd)
{
    char buffer[256] = {};
    GetDlgItemText(dialog, kFileNameEdit, buffer, sizeof buffer);
    std::string text = buffer;
    while (!text.empty() && text.front() == ' ')
        text.erase(text.begin());
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    if (text.empty())
        return;
    if (hasWildcards(text)) {
        // A pattern: the list shows what it matches, in its directory.
        std::string name = fileNameOf(text);
        // A shorter name means a directory was typed in front. If that directory does not exist,
        // the current one stays and only the pattern changes.
        if (name.size() < text.size()) {
            std::string dir = resolve(fd, text.substr(0, text.size() - name.size()));
            if (isDirectory(dir))
                fd.directory = dir;
        }
        fd.choosePatterns(name);
        enterDirectory(dialog, fd, fd.directory);
        return;
    }
    std::string full = resolve(fd, text);
    // Tested before the default extension is added, so typing "DOC" opens a folder of that name
    // instead of asking for "DOC.TXT".
    if (isDirectory(full)) {
        enterDirectory(dialog, fd, full);
        return;
    }
    OPENFILENAME& o = *fd.ofn;
    std::string name = fileNameOf(full);
    // Only the name is searched for a dot, so one in a directory name does not suppress the
    // extension.
    if (o.lpstrDefExt && *o.lpstrDefExt && name.find('.') == std::string::npos)
        full += std::string(".") + o.lpstrDefExt;
    if (!(o.Flags & OFN_NOVALIDATE) && !validName(full)) {
        tell(dialog, fd, text + "\nThe filename is not valid.");
        return;
    }
    bool dirExists = isDirectory(parentOf(full));
    // Saving always needs an existing directory; opening needs it only when one of the two flags
    // asks for it.
    if (!dirExists && ((o.Flags & OFN_PATHMUSTEXIST) || fd.save || (o.Flags & OFN_FILEMUSTEXIST))) {
        tell(dialog, fd, parentOf(full) + "\nPath not found.\nPlease verify the correct path was given.");
        return;
    }
    bool exists = isFile(full);
    if (!exists && (o.Flags & OFN_FILEMUSTEXIST)) {
        tell(dialog, fd, full + "\nFile not found.\nPlease verify the correct filename was given.");
        return;
    }
    // With OFN_FILEMUSTEXIST a missing file has already returned above, so this question is not
    // reached.
    if (!exists && (o.Flags & OFN_CREATEPROMPT) &&
        !ask(dialog, fd, full + "\nThis file does not exist.\nCreate the file?", MB_YESNO | MB_ICONQUESTION))
        return;
    if (exists && fd.save && (o.Flags & OFN_OVERWRITEPROMPT) &&
        !ask(dialog, fd, full + " already exists.\nDo you want to replace it?", MB_YESNO | MB_ICONEXCLAMATION)) {
        SetFocus(GetDlgItem(dialog, kFileNameEdit));
        return;
    }
    bool readOnly = IsDlgButtonChecked(dialog, kReadOnlyBox) != 0;
    if (!giveBack(fd, full, readOnly)) {
        // runFileDialog returns FALSE for this as for Cancel; the code giveBack stored tells the
        // two apart.
        EndDialog(dialog, IDABORT);
        return;
    }
    // Changed only after the result was delivered, so a failed or cancelled dialog does not move
    // the current directory.
    if (!(o.Flags & OFN_NOCHANGEDIR))
        dos().setCurrentDirectory(parentOf(full));
    EndDialog(dialog, IDOK);
}

void onInit(HWND dialog, FileDialog& fd)
{
    OPENFILENAME& o = *fd.ofn;
    if (o.lpstrTitle && *o.lpstrTitle)
        SetWindowText(dialog, o.lpstrTitle);
    // Read back after the optional title is set, so message boxes carry whichever caption the
    // dialog ended up with.
    char caption[128] = {};
    GetWindowText(dialog, caption, sizeof caption);
    fd.title = caption;
    // Hiding wins over OFN_READONLY: the box then stays unchecked and OFN_READONLY comes back
    // cleared.
    if (o.Flags & OFN_HIDEREADONLY)
        ShowWindow(GetDlgItem(dialog, kReadOnlyBox), SW_HIDE);
    else if (o.Flags & OFN_READONLY)
        CheckDlgButton(dialog, kReadOnlyBox, 1);
    if (!(o.Flags & OFN_SHOWHELP))
        ShowWindow(GetDlgItem(dialog, kFileHelpButton), SW_HIDE);
    SendDlgItemMessage(dialog, kFileNameEdit, EM_LIMITTEXT, kNameLimit, 0);
    HWND types = GetDlgItem(dialog, kFileTypeCombo);
    // onCommand uses the combo's index directly as an index into the filters, so the entries must
    // stay in this order.
    for (auto& f : fd.filters)
        SendMessage(types, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f.description.c_str()));
    if (!fd.filters.empty())
        SendMessage(types, CB_SETCURSEL, static_cast<WPARAM>(fd.filterIndex), 0);
    fillLists(dialog, fd);
    std::string initial = o.lpstrFile ? o.lpstrFile : "";
    // The temporary pattern string lives until the call ends, so its pointer remains valid.
    SetDlgItemText(dialog, kFileNameEdit,
                   initial.empty() || hasWildcards(initial) ? fd.patternText().c_str() : initial.c_str());
}

void onCommand(HWND dialog, FileDialog& fd, WORD id, WORD code)
{
    switch (id) {
    case IDOK: onOk(dialog, fd); return;
    case IDCANCEL: EndDialog(dialog, IDCANCEL); return;
    case kFileList: {
        LRESULT at = SendDlgItemMessage(dialog, kFileList, LB_GETCURSEL, 0, 0);
        if (at < 0)
            return;
        char name[64] = {};
        SendDlgItemMessage(dialog, kFileList, LB_GETTEXT, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(name));
        // A single click copies the name into the edit field. The double click relies on that
        // copy, because onOk reads the field and not the list.
        if (code == LBN_SELCHANGE)
            SetDlgItemText(dialog, kFileNameEdit, name);
        else if (code == LBN_DBLCLK)
            onOk(dialog, fd);
        return;
    }
    case kDirectoryList: {
        if (code != LBN_DBLCLK)
            return;
        LRESULT at = SendDlgItemMessage(dialog, kDirectoryList, LB_GETCURSEL, 0, 0);
        char entry[64] = {};
        // Entries look like "[SUB]"; fewer than 3 characters leave no name between the brackets.
        if (at < 0 || SendDlgItemMessage(dialog, kDirectoryList, LB_GETTEXT, static_cast<WPARAM>(at),
                                         reinterpret_cast<LPARAM>(entry)) < 3)
            return;
        std::string sub(entry + 1, std::strlen(entry) - 2);
        enterDirectory(dialog, fd, sub == ".." ? parentOf(fd.directory) : dos().fullPath(joinPath(fd.directory, sub)));
        return;
    }
    case kFileTypeCombo: {
        if (code != CBN_SELCHANGE)
            return;
        LRESULT at = SendDlgItemMessage(dialog, kFileTypeCombo, CB_GETCURSEL, 0, 0);
        if (at < 0 || static_cast<size_t>(at) >= fd.filters.size())
            return;
        fd.filterIndex = static_cast<int>(at);
        fd.choosePatterns(fd.filters[static_cast<size_t>(at)].patterns);
        enterDirectory(dialog, fd, fd.directory);
        return;
    }
    case kDriveCombo: {
        if (code != CBN_SELCHANGE)
            return;
        char entry[16] = {};
        LRESULT at = SendDlgItemMessage(dialog, kDriveCombo, CB_GETCURSEL, 0, 0);
        if (at < 0 || SendDlgItemMessage(dialog, kDriveCombo, CB_GETLBTEXT, static_cast<WPARAM>(at),
                                         reinterpret_cast<LPARAM>(entry)) < 4)
            return;
        enterDirectory(dialog, fd, std::string(1, ansi::toUpper(entry[2])) + ":\\");
        return;
    }
    case kFileHelpButton:
        if (fd.ofn->hwndOwner)
            SendMessage(fd.ofn->hwndOwner, RegisterWindowMessage("commdlg_help"), dialog, 0);
        return;
    default: return;
    }
}

BOOL fileDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The init message brings the state in its parameter; later ones find it in the window.
    // Messages that arrive earlier have no state and are declined.
    FileDialog* fd = message == WM_INITDIALOG ? reinterpret_cast<FileDialog*>(lParam) : stateOf(dialog);
    if (!fd)
        return FALSE;
    OPENFILENAME& o = *fd->ofn;
    if ((o.Flags & OFN_ENABLEHOOK) && o.lpfnHook) {
        // The hook receives the caller's own structure at init, not the internal state.
        LPARAM hookParam = message == WM_INITDIALOG ? reinterpret_cast<LPARAM>(fd->ofn) : lParam;
        // Stored before the hook runs, so messages the hook causes during init already find the
        // state.
        if (message == WM_INITDIALOG)
            SetWindowLong(dialog, DWL_USER, reinterpret_cast<LONG_PTR>(fd));
        // A nonzero answer ends processing, except at init, where onInit has to run regardless.
        if (o.lpfnHook(dialog, message, wParam, hookParam) && message != WM_INITDIALOG)
            return TRUE;
    }
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLong(dialog, DWL_USER, reinterpret_cast<LONG_PTR>(fd));
        onInit(dialog, *fd);
        return TRUE;
    // The 16-bit layout: the id is in wParam and the notification code in the high word of lParam.
    case WM_COMMAND: onCommand(dialog, *fd, wParam, HIWORD(lParam)); return TRUE;
    default: return FALSE;
    }
}

// Tries the initial directory, then the directory part of the file name, then the current
// directory. One that does not exist is passed over without an error.
std::string startingDirectory(const OPENFILENAME& o)
{
    if (o.lpstrInitialDir && *o.lpstrInitialDir) {
        std::string full = dos().fullPath(o.lpstrInitialDir);
        if (isDirectory(full))
            return full;
    }
    if (o.lpstrFile && *o.lpstrFile) {
        std::string file = o.lpstrFile;
        std::string name = fileNameOf(file);
        if (name.size() < file.size()) {
            std::string full = dos().fullPath(file.substr(0, file.size() - name.size()));
            if (isDirectory(full))
                return full;
        }
    }
    return dos().currentDirectory();
}

BOOL runFileDialog(OPENFILENAME* ofn, bool save)
{
    // Cleared first, so that a cancelled dialog reads as 0 and not as an earlier failure.
    lastError() = 0;
    if (!ofn) {
        lastError() = CDERR_INITIALIZATION;
        return FALSE;
    }
    // Checked before the other fields are read, since a different size means a different layout.
    if (ofn->lStructSize != sizeof(OPENFILENAME)) {
        lastError() = CDERR_STRUCTSIZE;
        return FALSE;
    }
    if (!ofn->lpstrFile || ofn->nMaxFile == 0) {
        lastError() = CDERR_INITIALIZATION;
        return FALSE;
    }
    if ((ofn->Flags & OFN_ENABLEHOOK) && !ofn->lpfnHook) {
        lastError() = CDERR_NOHOOK;
        return FALSE;
    }
    if (ofn->Flags & (OFN_ENABLETEMPLATE | OFN_ENABLETEMPLATEHANDLE)) {
        lastError() = CDERR_NOTEMPLATE;
        return FALSE;
    }
    FileDialog fd;
    fd.ofn = ofn;
    fd.save = save;
    fd.filters = parseFilter(ofn->lpstrFilter);
    int index = static_cast<int>(ofn->nFilterIndex) - 1;
    // Index 3 of two filters becomes 1, and index 0 becomes 0. No filters is a separate case
    // because std::clamp needs a lower bound that is not above the upper one.
    fd.filterIndex = fd.filters.empty() ? 0 : std::clamp(index, 0, static_cast<int>(fd.filters.size()) - 1);
    std::string initialName = fileNameOf(ofn->lpstrFile);
    // A pattern in the caller's file name wins over the selected filter; "*.*" serves when there
    // is neither.
    fd.choosePatterns(hasWildcards(initialName) ? initialName
                      : fd.filters.empty()      ? std::string("*.*")
                                                : fd.filters[static_cast<size_t>(fd.filterIndex)].patterns);
    fd.directory = startingDirectory(*ofn);
    auto& templates = Machine::current().service<FileDialogTemplates>();
    const DialogTemplate* t = templates.script.findDialog(ResourceId(save ? kSaveTemplate : kOpenTemplate));
    // Returns only after the dialog has closed, which keeps the pointer to the local state valid
    // throughout.
    int result = platform::user::dialogBoxFromTemplate(0, *t, ofn->hwndOwner, fileDialogProc,
                                                       reinterpret_cast<LPARAM>(&fd), MSGF_DIALOGBOX);
    if (result == -1) {
        lastError() = CDERR_DIALOGFAILURE;
        return FALSE;
    }
    return result == IDOK ? TRUE : FALSE;
}

}  // namespace

}  // namespace platform::shell

BOOL GetOpenFileName(OPENFILENAME* ofn) { return platform::shell::runFileDialog(ofn, false); }
BOOL GetSaveFileName(OPENFILENAME* ofn) { return platform::shell::runFileDialog(ofn, true); }
DWORD CommDlgExtendedError()
{
    // Outside the machine's tasks there was no dialog to fail.
    return platform::Task::current() ? platform::shell::lastError() : 0;
}

// Returns 0 on success, -1 for a name that is empty or has wildcards, and otherwise the size
// needed: "C:\WORK\A.TXT" with a size of 5 returns 6. A null title can be passed to ask for that
// size.
int16_t GetFileTitle(LPCSTR file, LPSTR title, UINT size)
{
    if (!file)
        return -1;
    std::string name = platform::shell::fileNameOf(file);
    if (name.empty() || name.find_first_of("*?") != std::string::npos)
        return -1;
    if (!title || size < name.size() + 1)
        return static_cast<int16_t>(name.size() + 1);
    std::memcpy(title, name.c_str(), name.size() + 1);
    return 0;
}
