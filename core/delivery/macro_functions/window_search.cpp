// DGETAPPWINDOW and its enumeration callback CHECKWINDOWNAME: a top-level
// window found by the beginning of its title, or by a part of it.
#include "core/delivery/macro_functions/macro_functions.h"
#include "core/delivery/macro_functions/macro_results.h"
#include "core/text/text_helpers.h"
#include "platform/user/user.h"

#include <cstring>

using namespace core;
using namespace core::macro;

extern "C" BOOL CHECKWINDOWNAME(HWND window, LPARAM matchAtStart)
{
    // The callback and DGETAPPWINDOW share this state: the pattern comes in through it, and the
    // title and the found flag go back out.
    MacroFunctionState& state = macroState();
    char title[kTitleBytes];
    GetWindowText(window, title, sizeof title);
    // A negative position means no match, and returning 1 lets the enumeration go on. The 0 below
    // stops it, so the first matching window wins.
    if (findText(title, state.windowPattern, matchAtStart ? Anchor::AtStart : Anchor::Anywhere) < 0)
        return 1;
    answer(state, title);
    state.windowFound = true;
    return 0;
}

extern "C" const char* DGETAPPWINDOW(const char* titlePattern)
{
    MacroFunctionState& state = macroState();
    if (!titlePattern)
        return noAnswer(state);
    LPARAM matchAtStart = 1;
    // "Word*" must begin the title, while "*Word*" may match anywhere in it.
    if (titlePattern[0] == '*') {
        matchAtStart = 0;
        ++titlePattern;
    }
    int length = copyText(state.windowPattern, titlePattern, sizeof state.windowPattern);
    if (length > 0 && state.windowPattern[length - 1] == '*')
        state.windowPattern[--length] = '\0';
    // The flag outlives a call, so without this reset an earlier hit would bring back its old
    // title.
    state.windowFound = false;
    EnumWindows(&CHECKWINDOWNAME, matchAtStart);
    return state.windowFound ? state.resultBuffer : noAnswer(state);
}
