// The activity monitor: while the library drives the research client, the
// research dialog's task gets no keyboard or mouse input (the mouse shows
// the hourglass), and Esc in the progress window cancels.
//
// Every modal box or dialog the user must answer meanwhile removes the input
// hooks first and installs them again afterwards.
#pragma once

#include "core/session/library_state.h"

namespace core {

// Keyboard and mouse hooks for the task that owns the research dialog;
// sets the animation flag and restarts the tick count. Nothing when the
// hooks are already installed or there is no dialog.
void installInputHooks(LibraryState& state, SessionRecord& session);
void removeInputHooks(LibraryState& state);
bool inputHooksInstalled(const LibraryState& state);

// The Esc hook for the task that owns the progress window.
void installEscHook(LibraryState& state, SessionRecord& session);
void removeEscHook(LibraryState& state);

}  // namespace core
