// DGETINITEXT and DSETINITEXT: a macro's access to configuration files.
#include "core/delivery/macro_functions/macro_functions.h"
#include "core/delivery/macro_functions/macro_results.h"
#include "platform/kernel/kernel.h"

namespace core::macro {

namespace {

// Values are read up to 299 characters.
constexpr int kValueBytes = 300;

// The platform's key list (names ended by NULs, the list by an empty name)
// as one text: each name followed by "|".
void joinKeyNames(char* list, int size)
{
    for (int i = 0; i + 1 < size; ++i) {
        if (list[i] != '\0')
            continue;
        list[i] = '|';
        if (list[i + 1] == '\0')
            return;
    }
    list[size - 1] = '\0';
}

}  // namespace

}  // namespace core::macro

using namespace core::macro;

extern "C" const char* DGETINITEXT(const char* section, const char* key, const char* file)
{
    MacroFunctionState& state = macroState();
    if (!section || !file)
        return noAnswer(state);
    const int length = GetPrivateProfileString(section, key, "", state.resultBuffer, kValueBytes, file);
    if (length <= 0)
        return noAnswer(state);
    if (!key)
        joinKeyNames(state.resultBuffer, kValueBytes);
    return state.resultBuffer;
}

extern "C" int16_t DSETINITEXT(const char* section, const char* key, const char* file, const char* value)
{
    if (!section || !file)
        return 0;
    return WritePrivateProfileString(section, key, value, file) ? 1 : 0;
}
