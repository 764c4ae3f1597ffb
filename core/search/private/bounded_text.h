// Fixed-buffer text handling for the composition: filling templates, cutting
// and stripping field texts, and ANSI case rules.
//
// fillTemplate follows the core library's bounded formatter: literal
// characters are copied while room is left (the scan still runs to the end),
// an inserted text is cut to the room left, and any "%" other than "%Fs",
// "%d" or "%ld" is dropped with the character after it. The composition only
// inserts texts, so "%d" and "%ld" take the next text too (numbers are passed
// already written in decimal). Replace with the shared formatter of the
// session code once it is in.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace core::search::detail {

// The filled template, at most sizeBytes-1 characters.
std::string fillTemplate(std::string_view format, std::initializer_list<std::string_view> texts, std::size_t sizeBytes);

// The first maxChars characters, as a field read with a buffer of maxChars+1.
std::string_view readField(std::string_view text, std::size_t maxChars);

// Writes text into a fixed buffer, cut to sizeBytes-1 characters.
void copyToBuffer(char* dest, std::size_t sizeBytes, std::string_view text);
// Appends so that dest keeps at most sizeBytes-1 characters.
void appendToBuffer(char* dest, std::size_t sizeBytes, std::string_view text);

// ANSI rules of the platform (code page 1252).
void upperInPlace(char* text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);
bool beginsWithIgnoringCase(std::string_view text, std::string_view prefix);
bool isLetter(char c);
bool isDigit(char c);

}  // namespace core::search::detail
