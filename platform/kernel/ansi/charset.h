// Character classes and case mapping of the Windows ANSI code page (1252),
// for platform code that works on std::string rather than Win16 buffers.
//
// Case pairs: a-z/A-Z, 0xE0-0xFE/0xC0-0xDE (except the signs 0xF7 and 0xD7),
// and the four pairs 0x9A/0x8A, 0x9C/0x8C, 0x9E/0x8E, 0xFF/0x9F. Letters
// without a partner keep their code: 0xDF, 0x83, 0xB5 are lower-case, 0xAA and
// 0xBA are letters of neither case.
//
// Comparisons without regard to case fold to lower case, so the signs between
// 'Z' and 'a' ("[\]^_`") sort before the letters, as they do in Windows.
#pragma once

#include <string>
#include <string_view>

namespace platform::ansi {

char toUpper(char c);
char toLower(char c);

bool isAlpha(char c);
bool isAlphaNumeric(char c);
bool isUpper(char c);
bool isLower(char c);

void toUpperInPlace(std::string& text);
void toLowerInPlace(std::string& text);
std::string toUpperCopy(std::string_view text);
std::string toLowerCopy(std::string_view text);

// Both compare byte by byte as unsigned and return -1, 0 or 1.
int compare(std::string_view a, std::string_view b);
int compareNoCase(std::string_view a, std::string_view b);

bool equalsNoCase(std::string_view a, std::string_view b);
bool startsWithNoCase(std::string_view text, std::string_view prefix);
// Position of the first occurrence of needle in text, or npos.
std::string_view::size_type findNoCase(std::string_view text, std::string_view needle);

}  // namespace platform::ansi
