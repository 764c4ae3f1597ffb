// Blanks at the ends of a text: the one rule the platform, the system and
// the stand-ins all trim by. Which characters count as blanks is the
// caller's choice (a screen line has only spaces, a profile line also tabs,
// line ends and the DOS end-of-file mark); the default is the space alone.
//
// The string_view forms return a view into the text they were given; the
// in-place forms work on a terminated buffer and accept a null pointer.
#pragma once

#include <string_view>

namespace platform::ansi {

inline constexpr std::string_view kSpace = " ";
inline constexpr std::string_view kSpaceAndTab = " \t";

std::string_view trimmed(std::string_view text, std::string_view blanks = kSpace);
std::string_view trimmedLeft(std::string_view text, std::string_view blanks = kSpace);
std::string_view trimmedRight(std::string_view text, std::string_view blanks = kSpace);

// In place: the text moves to the start of the buffer when leading blanks go.
void trimInPlace(char* text, std::string_view blanks = kSpace);
void trimLeftInPlace(char* text, std::string_view blanks = kSpace);
void trimRightInPlace(char* text, std::string_view blanks = kSpace);

}  // namespace platform::ansi
