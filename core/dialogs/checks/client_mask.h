// The client ID mask language: each mask character constrains the client
// character at the same place, and the client is exactly as long as the
// mask. A is a letter, N a digit, X a letter, digit or blank, B a blank;
// a punctuation character of the table stands for itself.
#pragma once

#include "core/dialogs/checks/check_strings.h"

namespace core {

inline constexpr int kMaxMaskLength = 32;

// Why a mask is refused; the values are the ids of the messages.
inline constexpr int kMaskFullStopFirst = IDS_MASK_FULL_STOP_FIRST;
inline constexpr int kMaskBlankSpecifierFirst = IDS_MASK_BLANK_SPECIFIER_FIRST;
inline constexpr int kMaskTwoBlankSpecifiers = IDS_MASK_TWO_BLANK_SPECIFIERS;
inline constexpr int kMaskContainsSpace = IDS_MASK_CONTAINS_SPACE;
inline constexpr int kMaskInvalidCharacter = IDS_MASK_INVALID_CHARACTER;
inline constexpr int kMaskTooLong = IDS_MASK_TOO_LONG;

// True for the punctuation characters a mask may hold (they stand for
// themselves).
bool isMaskPunctuation(char c);

// -1 when the mask may be saved, else the first broken rule (215-220). The
// mask is taken as it is: a lower-case letter is an invalid character.
// `badCharacter` receives the character of rule 219.
int firstBrokenMaskRule(const char* mask, char* badCharacter);

enum class MaskFit { Fits, DoesNotFit, Unusable };

// The client against the mask, the mask converted to upper case in place
// first. The positions are walked from the first and the first one that
// decides gives the answer, so a broken rule after a misfit goes unnoticed.
MaskFit fitClientToMask(const char* client, char* mask);

}  // namespace core
