// The string functions: DCHARTYPE, DLOBSTER, DCHAR, DLASTCHAR and DINSTR.
#include "core/delivery/macro_functions/macro_functions.h"
#include "core/delivery/macro_functions/macro_results.h"
#include "core/delivery/macro_functions/text_operations.h"
#include "core/text/shared_text.h"
#include "core/text/text_helpers.h"
#include "platform/kernel/kernel.h"

#include <cstring>

namespace core::macro {

namespace {

// The values are what DCHARTYPE returns to the macro, so renumbering them would change its
// answers.
enum CharacterClass : int16_t { kOther = 0, kLetters = 1, kDigits = 2, kLettersAndDigits = 3, kWithBlank = 4 };

constexpr int16_t kHighestAnsiCode = 255;

}  // namespace

}  // namespace core::macro

using namespace core;
using namespace core::macro;

// Takes the characters from the end and lets each adjust the class so far. For "a 1" the digit
// gives 2, the blank 4, and the letter leaves 4. An empty text does not enter the loop and answers
// 0.
extern "C" int16_t DCHARTYPE(const char* text)
{
    if (!text)
        return kOther;
    int16_t c = kOther;
    for (const char* p = text + std::strlen(text); p != text;) {
        const char ch = *--p;
        // Letters are tested first because IsCharAlphaNumeric accepts them too; after this test it
        // can only mean a digit. kOther stands for nothing seen yet, since a real other character
        // returns at once.
        if (IsCharAlpha(ch))
            c = (c == kOther || c == kLetters) ? kLetters : c == kWithBlank ? kWithBlank : kLettersAndDigits;
        else if (IsCharAlphaNumeric(ch))
            c = (c == kLetters || c == kLettersAndDigits) ? kLettersAndDigits : c == kWithBlank ? kWithBlank : kDigits;
        else if (ch == ' ')
            c = kWithBlank;
        else
            return kOther;
    }
    return c;
}

extern "C" const char* DLOBSTER(const char* text, int16_t operation)
{
    MacroFunctionState& state = macroState();
    // The operations work on a copy, never on the macro's own text.
    SharedText copy;
    if (!copy.replace(text))
        return noAnswer(state);
    // transformText may shorten its operand in place, and it writes the result straight into the
    // buffer that is returned.
    if (transformText(copy.text(), operation, state.resultBuffer, sizeof state.resultBuffer) == Transformed::NoAnswer)
        return noAnswer(state);
    return state.resultBuffer;
}

extern "C" const char* DCHAR(int16_t code)
{
    MacroFunctionState& state = macroState();
    // A code that names no ANSI character has no text.
    if (code < 0 || code > kHighestAnsiCode)
        return noAnswer(state);
    state.resultBuffer[0] = static_cast<char>(code);
    state.resultBuffer[1] = '\0';
    return state.resultBuffer;
}

extern "C" int16_t DLASTCHAR(const char* text, const char* character)
{
    // An empty character text is turned away, since its first character is the terminating null.
    if (!text || !character || !*character)
        return 0;
    // Turns an index from 0 into a position from 1, and the -1 for not found into 0.
    return static_cast<int16_t>(lastCharIndex(text, character[0]) + 1);
}

extern "C" int16_t DINSTR(int16_t start, const char* text, const char* pattern)
{
    // Null texts are searched as empty ones. The result is already a position from 1, so only a
    // negative one is changed, to 0.
    const int at = findTextFrom(start, text ? text : "", pattern ? pattern : "");
    return static_cast<int16_t>(at < 0 ? 0 : at);
}
