// DWINDIR, DDLLVERSION and DGETAPPFILE: what the platform says about
// directories and modules.
#include "core/delivery/macro_functions/macro_functions.h"
#include "core/delivery/macro_functions/macro_results.h"
#include "core/text/format_text.h"
#include "core/session/library_state.h"
#include "core/session/session_entry.h"
#include "core/text/text_helpers.h"
#include "platform/kernel/kernel.h"

#include <cstring>

namespace core::macro {

namespace {

constexpr const char kTemporaryPrefix[] = "SJS";
constexpr UINT kTemporaryNumber = 1;
constexpr const char kFallbackDirectory[] = "C:\\";
constexpr int kTemporaryNameBytes = 145;

// The directory of a temporary file name, as a macro wants it: without its
// final backslash, but "D:\" for a drive's root.
const char* temporaryDirectory(MacroFunctionState& state)
{
    char name[kTemporaryNameBytes] = {};
    GetTempFileName(static_cast<BYTE>(GetTempDrive(0)), kTemporaryPrefix, kTemporaryNumber, name);
    OFSTRUCT of{};
    // A file that already has this name is someone's: the directory it lies
    // in is there, and the file is left alone. Otherwise the directory must
    // take a new file.
    if (OpenFile(name, &of, OF_EXIST) == HFILE_ERROR) {
        const HFILE file = OpenFile(name, &of, OF_CREATE);
        if (file == HFILE_ERROR)
            return answer(state, kFallbackDirectory);
        _lclose(file);
        OpenFile(name, &of, OF_DELETE);
    }
    const int backslash = lastCharIndex(name, '\\');
    if (backslash <= 1)
        return answer(state, kFallbackDirectory);
    name[backslash] = '\0';
    if (std::strlen(name) == 2)
        appendText(name, "\\", sizeof name);
    answer(state, name);
    return AnsiUpper(state.resultBuffer);
}

}  // namespace

}  // namespace core::macro

using namespace core;
using namespace core::macro;

extern "C" const char* DWINDIR(int16_t kind)
{
    MacroFunctionState& state = macroState();
    UINT length = 0;
    switch (kind) {
    case kWindowsDirectory: length = GetWindowsDirectory(state.resultBuffer, sizeof state.resultBuffer); break;
    case kSystemDirectory: length = GetSystemDirectory(state.resultBuffer, sizeof state.resultBuffer); break;
    case kTemporaryDirectory: return temporaryDirectory(state);
    default: return noAnswer(state);
    }
    if (length == 0 || length >= sizeof state.resultBuffer)
        return noAnswer(state);
    return AnsiUpper(state.resultBuffer);
}

extern "C" const char* DDLLVERSION()
{
    // The same buffer as QUIRAINFO's answer, so one overwrites the other.
    LibraryState& library = libraryState();
    formatText(library.call.infoResult, sizeof library.call.infoResult, kVersionTemplate, kVersion);
    return library.call.infoResult;
}

extern "C" const char* DGETAPPFILE(const char* moduleName)
{
    MacroFunctionState& state = macroState();
    if (!moduleName || !*moduleName)
        return noAnswer(state);
    const HMODULE module = GetModuleHandle(moduleName);
    if (module == 0)
        return noAnswer(state);
    if (GetModuleFileName(module, state.resultBuffer, sizeof state.resultBuffer) <= 0)
        return noAnswer(state);
    return state.resultBuffer;
}
