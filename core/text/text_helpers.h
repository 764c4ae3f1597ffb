// The core library's text helpers: bounded copies into fixed buffers,
// searches without regard to case (ANSI rules), and small cuts of a text.
//
// Sizes are buffer sizes in bytes and count the terminating NUL, so a buffer
// of `size` bytes holds at most size-1 characters. None of these helpers ever
// writes past `size` bytes; what does not fit is dropped without a message.
// A null source reads as an empty text; a null destination or a size of 0 or
// less writes nothing.
#pragma once

namespace core {

// The longest pattern the searches accept; a longer one finds nothing.
inline constexpr int kMaxPatternLength = 300;

enum class Anchor { Anywhere, AtStart };

// Copies at most size-1 characters of src and terminates dest; returns the
// number of characters copied.
int copyText(char* dest, const char* src, int size);

// Appends src so that dest keeps at most size-1 characters; returns the
// number of characters appended.
int appendText(char* dest, const char* src, int size);

// 0-based offset of the first match of pattern in text, without regard to
// case, or -1. AtStart compares at offset 0 only. A pattern longer than
// kMaxPatternLength or longer than the text gives -1; an empty pattern
// matches at offset 0.
int findText(const char* text, const char* pattern, Anchor anchor);

// findText on the text from the 1-based `start`, anywhere; the 1-based
// position of the match in the whole text, or -1. A start below 1 or more
// than one past the end of the text gives -1.
int findTextFrom(int start, const char* text, const char* pattern);

// 0-based index of the last occurrence of the character, -1 when absent.
int lastCharIndex(const char* text, char character);

// The last n characters of the text (the whole text when it is not longer
// than n); a pointer into `text`. An n of 0 or less gives the empty end.
const char* rightText(const char* text, int n);

// copyText, then up to two carriage returns or line feeds at the end are
// removed; returns the length of the line left in dest.
int copyLine(char* dest, const char* src, int size);

}  // namespace core
