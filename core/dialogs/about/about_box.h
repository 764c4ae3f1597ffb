// The about box (dialog 2001) and the help of the research dialog: the help
// file, the help contexts, and the F1 hook that presses Help in the research
// dialog and in every dialog it opens.
#pragma once

#include "core/session/library_state.h"

namespace core {

void showAboutBox(LibraryState& state, HWND owner);

// The message-filter hook for the current task; nothing when installed.
void installHelpHook(LibraryState& state);
void removeHelpHook(LibraryState& state);

// WinHelp with the library's help file and `context`.
void showHelpContext(LibraryState& state, HWND window, DWORD context);

}  // namespace core
