/*
 * Gives one delivery item its target path, with the application type choosing the way. A type that
 * has no filter and is not a Folio Views one fails before anything is asked. A Folio Views type
 * takes the next serial name without a dialog, and the serial is the one the temporary files count
 * with, so both draw numbers from one sequence. The rest go round the Save As dialog until a path
 * is accepted or the dialog ends without one.
 */
#include "core/delivery/download/target_choice.h"

#include "core/delivery/download/application_dde.h"
#include "core/delivery/download/temporary_names.h"
#include "platform/shell/commdlg.h"
#include "platform/kernel/files.h"
#include "platform/shell/file_filter.h"
#include "platform/user/dialogs/dialog_api.h"

namespace core::delivery {

namespace {

constexpr DWORD kTargetFileBytes = 256;
constexpr const char kWordExtension[] = ".DOC";

bool fileExists(const std::string& path)
{
    // OF_EXIST closes the file again after the test, so no handle is left to release; a failure of
    // another kind also reads as absent.
    OFSTRUCT of{};
    return OpenFile(path.c_str(), &of, OF_EXIST) != HFILE_ERROR;
}

// The Save As dialog asked about the name as typed; the extension added
// afterwards names another file, which is asked about in the dialog's own
// words.
bool mayReplace(HWND owner, const std::string& title, const std::string& target)
{
    if (!fileExists(target))
        return true;
    const std::string question = target + " already exists.\nDo you want to replace it?";
    return MessageBox(owner, question.c_str(), title.c_str(), MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

}  // namespace

const char* targetFilter(config::AppType appType)
{
    switch (appType) {
    case config::AppType::Word6: return "Word 6 Documents (*.doc)|*.doc|All Files (*.*)|*.*||";
    case config::AppType::Word2: return "Word 2 Documents (*.doc)|*.doc|All Files (*.*)|*.*||";
    case config::AppType::WordPerfect60:
    case config::AppType::WordPerfect61: return "WordPerfect 6 Documents (*.wpd)|*.wpd|All Files (*.*)|*.*||";
    case config::AppType::WordPerfect52: return "WordPerfect 5.2 Documents (*.wpd)|*.wpd|All Files (*.*)|*.*||";
    case config::AppType::AmiPro: return "AmiPro 3.0X Documents (*.sam)|*.sam|All Files (*.*)|*.*||";
    default: return nullptr;
    }
}

std::string initialDirectory(const std::string& downloadDirectory)
{
    std::string directory = downloadDirectory;
    while (directory.size() > 1 && (directory.back() == ' ' || directory.back() == '\\'))
        directory.pop_back();
    return directory;
}

bool chooseTarget(DeliveryState& delivery, config::AppType appType, HWND owner, DeliveryItem& item)
{
    const char* bars = targetFilter(appType);
    if (!bars && !config::isFolioViews(appType))
        return false;
    const std::string directory = downloadDirectory();
    if (config::isFolioViews(appType)) {
        const std::string name = nextSerialName(delivery, directory);
        if (name.empty())
            return false;
        item.setTargetPath(directory + name);
        return true;
    }
    const std::string filter = platform::shell::filterFromBars(bars);
    const std::string initial = initialDirectory(directory);
    const std::string title = kTargetDialogTitle + item.name();
    // Declared outside the loop, so after a No the dialog comes up again with the refused name
    // still filled in.
    char file[kTargetFileBytes] = {};
    OPENFILENAME ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file;
    ofn.nMaxFile = sizeof file;
    ofn.lpstrInitialDir = initial.empty() ? nullptr : initial.c_str();
    ofn.lpstrTitle = title.c_str();
    ofn.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
    // No to replacing the file a Word name really names offers the dialog
    // again, as the dialog itself does.
    for (;;) {
        if (!GetSaveFileName(&ofn))
            return false;
        std::string target = file;
        // A typed NOTE becomes NOTE.DOC here, while the dialog's overwrite prompt only looked for
        // NOTE.
        if (config::isWord(appType) && target.find('.') == std::string::npos) {
            target += kWordExtension;
            if (!mayReplace(owner, title, target))
                continue;
        }
        item.setTargetPath(std::move(target));
        return true;
    }
}

}  // namespace core::delivery
