// The RUZARUV'U display definition dialog (dialog 1200): edits the selective
// display text.
#pragma once

#include "core/session/library_state.h"

namespace core {

inline constexpr int kSelectionBytes = 65;

// 1 OK (the buffer holds the new selection), 2 Cancel (unchanged), -1 the
// lists could not be filled.
int defineRuzaruvuSelection(LibraryState& state, HWND owner, char* selection);

}  // namespace core
