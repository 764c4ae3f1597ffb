// DCOMMDLGBROWSE: the platform's Open dialog for a macro, starting in the
// directory the last chosen file came from.
#include "core/delivery/macro_functions/macro_functions.h"
#include "core/delivery/macro_functions/macro_results.h"
#include "core/text/text_helpers.h"
#include "platform/shell/commdlg.h"
#include "platform/user/user.h"

#include <algorithm>

namespace core::macro {

namespace {

// The filter is used up to 254 characters; the two bytes after it stay NUL,
// so the list of pairs always ends in an empty text.
constexpr int kFilterBytes = 257;
constexpr int kLongestFilter = 254;
constexpr int kFileBytes = 256;  // file names up to 255 characters
constexpr DWORD kBrowseFlags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;

// "Text files|*.TXT|All files|*.*|" as the platform's list of NUL-ended texts.
bool filterList(const char* filter, char (&list)[kFilterBytes])
{
    std::fill(std::begin(list), std::end(list), '\0');
    if (!filter || !*filter)
        return false;
    copyText(list, filter, kLongestFilter + 1);
    std::replace(std::begin(list), std::end(list), '|', '\0');
    return true;
}

// The chosen file's directory without its final backslash, remembered only
// when it fits.
void rememberDirectory(MacroFunctionState& state, const char* path, UINT fileOffset)
{
    if (fileOffset == 0 || fileOffset >= kBrowseDirectoryBytes - 1)
        return;
    copyText(state.browseDirectory, path, static_cast<int>(fileOffset));
}

}  // namespace

}  // namespace core::macro

using namespace core;
using namespace core::macro;

extern "C" int16_t DCOMMDLGBROWSE(const char* filter, int16_t filterIndex, const char* title, char* buffer,
                                  int16_t size)
{
    MacroFunctionState& state = macroState();
    char filters[kFilterBytes];
    char file[kFileBytes] = {};
    OPENFILENAME ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = GetActiveWindow();
    ofn.lpstrFilter = filterList(filter, filters) ? filters : nullptr;
    ofn.nFilterIndex = filterIndex > 0 ? static_cast<DWORD>(filterIndex) : 0;
    ofn.lpstrFile = file;
    ofn.nMaxFile = sizeof file;
    ofn.lpstrInitialDir = state.browseDirectory;
    ofn.lpstrTitle = title;
    ofn.Flags = kBrowseFlags;
    if (!GetOpenFileName(&ofn))
        return CommDlgExtendedError() != 0 ? kBrowseDialogFailed : kBrowseCancelled;
    rememberDirectory(state, file, ofn.nFileOffset);
    if (buffer && size > 0)
        copyText(buffer, file, size);
    return kBrowseChosen;
}
