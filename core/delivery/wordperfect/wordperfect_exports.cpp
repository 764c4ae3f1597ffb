/*
 * Passes each call on to its ordinary counterpart, keeps the answer in a local, stores the texts
 * and returns the kept answer. The link used for storing lives in the library state, where
 * WPQUIRALOADDLL fills it and WPQUIRAFREEDLL empties it. The outcome of a store is dropped, so a
 * macro cannot tell from the answer whether its variables were written.
 */
#include "core/delivery/wordperfect/wordperfect_exports.h"

#include "core/delivery/macro_functions/macro_functions.h"
#include "core/delivery/wordperfect/macro_variables.h"
#include "core/session/library_state.h"
#include "core/session/session_entry.h"
#include "platform/user/menu_api.h"

namespace core::wordperfect {

namespace {

constexpr const char* kVariables[] = {"WPTmpVar1", "WPTmpVar2", "WPTmpVar3", "WPTmpVar4", "WPTmpVar5"};

Shwin20Link& link() { return libraryState().outside.wordPerfect; }

// `variable` counts from 0 and must stay within 0 to 4: store(0, ...) writes "WPTmpVar1".
void store(int variable, const char* text) { storeMacroVariable(link(), kVariables[variable], text); }

}  // namespace

}  // namespace core::wordperfect

using core::wordperfect::store;

extern "C" int16_t WPQUIRADIALOG(HWND window, const char* request, const char* client, const char* callerTitle,
                                 const char* version, int16_t function, const char* extra)
{
    const int16_t result = QUIRADIALOG(window, request, client, callerTitle, version, function, 0, 0);
    store(0, request);
    store(1, client);
    store(2, callerTitle);
    store(3, version);
    store(4, extra);
    return result;
}

extern "C" const char* WPDLOBSTER(const char* text, int16_t operation)
{
    const char* result = DLOBSTER(text, operation);
    store(0, text);
    return result;
}

extern "C" int16_t WPDLASTCHAR(const char* text, const char* character)
{
    const int16_t result = DLASTCHAR(text, character);
    store(0, text);
    return result;
}

extern "C" const char* WPDGETINITEXT(const char* section, const char* key, const char* file)
{
    const char* result = DGETINITEXT(section, key, file);
    store(0, section);
    // Variables are numbered by the texts stored, not by argument position: the key is skipped, so
    // the file, the third argument, lands in "WPTmpVar2".
    store(1, file);
    return result;
}

extern "C" int16_t WPDGETFILES(const char* pattern)
{
    const int16_t result = DGETFILES(pattern);
    store(0, pattern);
    return result;
}

extern "C" int16_t WPGETMENUSTRING(HMENU menu, uint16_t item, char* buffer, int16_t size, uint16_t flags)
{
    const auto result = static_cast<int16_t>(GetMenuString(menu, item, buffer, size, flags));
    // A buffer that got nothing holds nothing to hand back.
    store(0, buffer && size > 0 ? buffer : nullptr);
    return result;
}

extern "C" int16_t WPQUIRALOADDLL() { return core::wordperfect::loadShwin20(core::wordperfect::link()) ? 1 : 0; }

extern "C" int16_t WPQUIRAFREEDLL()
{
    // The answer is 1 whether or not a link was there, so a repeated free looks the same to the
    // macro.
    core::wordperfect::freeShwin20(core::wordperfect::link());
    return 1;
}
