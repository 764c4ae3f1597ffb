// DGETFILES and DGETFILENAMES: the directory a file pattern lists.
#pragma once

namespace core::macro {

// The directory whose files a DGETFILES pattern lists, ending in a
// backslash, at most size-1 characters (a longer one is cut):
// - a pattern without a backslash: the current directory (DGETFILES first
//   resolves a pattern on another drive, "D:*.DOC", to its full form);
// - a pattern beginning with a backslash: the current drive and the pattern;
// - a pattern with a drive ("D:\DOCS\*.DOC"): the pattern;
// - any other: the current directory, a backslash and the pattern;
// each cut after its last backslash when that lies beyond the second
// character. `currentDirectory` is a full DOS path ("C:\WORK").
void listedDirectory(const char* pattern, const char* currentDirectory, char* dest, int size);

}  // namespace core::macro
