// The string operations of DLOBSTER, on a copy of the macro's text.
//
// The operations that build a longer or shorter text (1-4, 6-8, 10) refuse
// a text longer than 300 characters; 5, 11 and 12 use its first 300.
#pragma once

#include <cstdint>

namespace core::macro {

enum class TextOperation : int16_t {
    EndWithBackslash = 1,    // unless it already ends with one
    DropFinalBackslash = 2,  // except for a drive root such as "C:\"
    DoubleAmpersands = 3,    // for menu and label text
    RemoveAmpersands = 4,
    YesOrNo = 5,  // "Y" for Y or YES, "N" for N or NO, any case
    QuotesToApostrophes = 6,
    DropTrailingBlanks = 7,
    DropLeadingBlanks = 8,
    EnvironmentValue = 9,  // the DOS environment variable the text names
    DropOuterBlanks = 10,
    UpperCase = 11,
    LowerCase = 12,
};

// The longest text the operations take whole.
inline constexpr int kLongestOperand = 300;

enum class Transformed { Text, NoAnswer };

// Writes the transformed text into dest (at most size-1 characters) and
// answers Text, or answers NoAnswer (dest then holds nothing of use) for
// an unknown operation, a refused length, an empty text for 1, 7 and 10,
// and a text 5 does not know.
Transformed transformText(char* text, int16_t operation, char* dest, int size);

}  // namespace core::macro
