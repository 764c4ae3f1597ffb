// The helper functions that the shipped word-processor macros declare and
// call by name: file lists, configuration-file access, window lookup and
// string operations.
//
// Texts are NUL-terminated ANSI text; a null text reads as an empty one. A
// function that answers a text answers a pointer into the library's one
// result buffer (300 characters at most; longer answers are cut), which
// the next call overwrites, or the library's empty answer when it has none.
// No function shows a message.
#pragma once

#include "platform/kernel/types.h"

#include <cstdint>

// DWINDIR kinds.
namespace core::macro {
inline constexpr int16_t kWindowsDirectory = 1;
inline constexpr int16_t kTemporaryDirectory = 2;
inline constexpr int16_t kSystemDirectory = 3;

// DGETFILES: the list could not be made.
inline constexpr int16_t kFilesOutOfMemory = -2;

// DCOMMDLGBROWSE.
inline constexpr int16_t kBrowseChosen = -1;
inline constexpr int16_t kBrowseCancelled = 0;
inline constexpr int16_t kBrowseDialogFailed = 203;
}  // namespace core::macro

extern "C" {

// The Windows (1), temporary (2) or system (3) directory, upper case.
const char* DWINDIR(int16_t kind);
// "QUIRA-MERVA Tessaline Version 4.0", in QUIRAINFO's answer buffer.
const char* DDLLVERSION();
// The whole title of the first top-level window whose title begins with
// the pattern ("Microsoft Word*"), or holds it when the pattern begins
// with "*" ("*Brief").
const char* DGETAPPWINDOW(const char* titlePattern);
// DGETAPPWINDOW's enumeration callback: 0 (stop) when the window's title
// matches the running search's pattern, else 1. A non-zero value asks for
// a match at the start of the title.
BOOL CHECKWINDOWNAME(HWND window, LPARAM matchAtStart);
// A value of a configuration file (at most 299 characters); with a null
// key, the section's key names each followed by "|".
const char* DGETINITEXT(const char* section, const char* key, const char* file);
// Writes the value; non-zero on success. The file comes before the value.
int16_t DSETINITEXT(const char* section, const char* key, const char* file, const char* value);
// The full path of a loaded module's file.
const char* DGETAPPFILE(const char* moduleName);
// 0 empty or other characters, 1 letters, 2 digits, 3 letters and digits,
// 4 a blank among letters and digits.
int16_t DCHARTYPE(const char* text);
// The text transformed by operation 1-12 (see text_operations.h).
const char* DLOBSTER(const char* text, int16_t operation);
// Lists the ordinary files matching the pattern; their number, 0 for none,
// -2 out of memory.
int16_t DGETFILES(const char* pattern);
// The full path of file n (1 = first) of the list; a negative n frees it.
const char* DGETFILENAMES(int16_t n);
// The Open dialog: -1 when a file was chosen (its path in the buffer, at
// most size-1 characters), 0 on Cancel, 203 when the dialog failed.
int16_t DCOMMDLGBROWSE(const char* filter, int16_t filterIndex, const char* title, char* buffer, int16_t size);
// The one-character text of an ANSI code.
const char* DCHAR(int16_t code);
// The 1-based position of the last occurrence of the first character of
// `character` in the text (case-sensitive), 0 when absent.
int16_t DLASTCHAR(const char* text, const char* character);
// The 1-based position of the first occurrence of the pattern in the text
// at or after the 1-based start, without regard to case; 0 when absent.
int16_t DINSTR(int16_t start, const char* text, const char* pattern);

}  // extern "C"
