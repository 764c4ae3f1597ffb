// What the macro functions keep between calls, in the library's data
// segment: one result buffer for every text answer, the empty answer, the
// file list of the last DGETFILES call and the directory the browse dialog
// last left in. There is one copy for the loaded library, shared by every
// macro that calls in: two macros interleaving calls overwrite each other's
// results, so a macro copies a text answer before its next call.
#pragma once

#include "core/delivery/macro_functions/file_list.h"
#include "core/session/session_record.h"

#include <cstddef>

namespace core::macro {

// Text answers hold at most 300 characters and their terminator.
inline constexpr int kResultBytes = static_cast<int>(kTextBytes);
// Window titles and title patterns are read up to 299 characters.
inline constexpr int kTitleBytes = 300;
// The browse directory is remembered only when it is shorter than this.
inline constexpr int kBrowseDirectoryBytes = 128;

struct MacroFunctionState {
    char resultBuffer[kResultBytes] = {};
    // Returned when a function has no answer; never written.
    const char emptyResult[1] = {'\0'};

    FileList fileList;

    // The directory of the file last chosen in the browse dialog, without
    // its final backslash; empty until a file has been chosen.
    char browseDirectory[kBrowseDirectoryBytes] = {};

    // The title pattern of the running DGETAPPWINDOW call, which its
    // enumeration callback tests each window against, and whether a window
    // has matched.
    char windowPattern[kTitleBytes] = {};
    bool windowFound = false;
};

}  // namespace core::macro
