// Reading the research client's screen text. The client has no structured
// answer for what a service found: everything is learnt by finding fixed
// texts at fixed lines and columns of its 80-column screen. Columns count
// from 1 and every comparison ignores case (ANSI rules).
#pragma once

#include "core/session/library_state.h"

namespace core {

// A screen line as delivered: at most 80 characters and the terminator.
inline constexpr int kScreenLineBytes = 81;
// A screen line as the research client answers it: padded to 80 columns,
// but a longer line comes whole, and what is read from it (counts,
// descriptions, end texts) is read from all of it.
inline constexpr int kScreenAnswerBytes = static_cast<int>(kTextBytes);

// The column where `text` first occurs at or after `fromColumn`, or 0.
int findColumn(const char* line, const char* text, int fromColumn = 1);
bool lineContains(const char* line, const char* text);
bool lineBeginsWith(const char* line, const char* text);

// The number written from `fromColumn` up to (not including) `toColumn`:
// commas are removed, blanks at the ends dropped, and the leading decimal
// digits give the number (none gives 0). Columns beyond the line read as
// nothing.
int readCount(const char* line, int fromColumn, int toColumn);

// Screen line `n` copied whole into `dest` (kScreenAnswerBytes), without
// trailing blanks when asked; false when the client has no such line.
enum class Trailing { Keep, Drop };
bool readScreenLine(LibraryState& state, SessionRecord& session, int n, char (&dest)[kScreenAnswerBytes],
                    Trailing trailing);

}  // namespace core
