#include "core/delivery/macro_functions/file_functions.h"

#include "core/delivery/macro_functions/macro_functions.h"
#include "core/delivery/macro_functions/macro_results.h"
#include "core/text/text_helpers.h"
#include "platform/kernel/kernel.h"

#include <cstring>

namespace core::macro {

namespace {

constexpr int kPatternBytes = 301;  // patterns are used up to 300 characters
constexpr int kDirectoryBytes = 301;

void endWithBackslash(char* dest, int size)
{
    const int length = static_cast<int>(std::strlen(dest));
    if (length == 0 || dest[length - 1] != '\\')
        appendText(dest, "\\", size);
}

// Keeps the text up to and with its last backslash, when that lies beyond
// the second character.
void cutAfterLastBackslash(char* dest)
{
    const int at = lastCharIndex(dest, '\\');
    if (at > 1)
        dest[at + 1] = '\0';
}

// "D:*.DOC": a drive but no directory.
bool namesOnlyADrive(const char* pattern)
{
    return pattern[0] != '\0' && pattern[1] == ':' && std::strchr(pattern, '\\') == nullptr;
}

}  // namespace

void listedDirectory(const char* pattern, const char* currentDirectory, char* dest, int size)
{
    if (!dest || size <= 0)
        return;
    const char* p = pattern ? pattern : "";
    dest[0] = '\0';
    if (std::strchr(p, '\\') == nullptr) {
        copyText(dest, currentDirectory, size);
        endWithBackslash(dest, size);
        return;
    }
    if (p[0] == '\\') {
        char drive[3] = {currentDirectory && currentDirectory[0] ? currentDirectory[0] : 'C', ':', '\0'};
        copyText(dest, drive, size);
        appendText(dest, p, size);
    } else if (p[0] != '\0' && p[1] == ':') {
        copyText(dest, p, size);
    } else {
        copyText(dest, currentDirectory, size);
        endWithBackslash(dest, size);
        appendText(dest, p, size);
    }
    cutAfterLastBackslash(dest);
}

}  // namespace core::macro

using namespace core;
using namespace core::macro;

extern "C" int16_t DGETFILES(const char* pattern)
{
    MacroFunctionState& state = macroState();
    state.fileList.release();

    char searched[kPatternBytes];
    copyText(searched, pattern, sizeof searched);
    // A current directory too long to read would name the files wrongly,
    // so nothing is listed then.
    char current[kDirectoryBytes] = {};
    if (!crt::_getcwd(current, sizeof current))
        return 0;
    // A pattern on a drive without a directory names the files of that
    // drive's current directory, which need not be the current drive's: its
    // directory is the one the platform resolves it to, so every path in
    // the list names a file that was found.
    const char* directoryPattern = searched;
    OFSTRUCT parsed{};
    if (namesOnlyADrive(searched) && OpenFile(searched, &parsed, OF_PARSE) != HFILE_ERROR)
        directoryPattern = parsed.szPathName;
    char directory[kDirectoryBytes];
    listedDirectory(directoryPattern, current, directory, sizeof directory);

    _find_t found{};
    for (unsigned status = _dos_findfirst(searched, _A_NORMAL, &found); status == 0; status = _dos_findnext(&found)) {
        if (state.fileList.add(directory, found.name) == ListGrowth::OutOfMemory) {
            state.fileList.release();
            // The search is read to its end, so DOS forgets it.
            while (_dos_findnext(&found) == 0) {}
            return kFilesOutOfMemory;
        }
    }
    const auto count = static_cast<int16_t>(state.fileList.count());
    if (count <= 0)
        state.fileList.release();
    return count;
}

extern "C" const char* DGETFILENAMES(int16_t n)
{
    MacroFunctionState& state = macroState();
    if (n < 0) {
        state.fileList.release();
        return noAnswer(state);
    }
    if (!state.fileList.fullPath(n, state.resultBuffer, sizeof state.resultBuffer))
        return noAnswer(state);
    return state.resultBuffer;
}
