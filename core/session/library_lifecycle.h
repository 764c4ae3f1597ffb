// The core library's start and stop.
//
// Start: the application table is loaded (a missing [Applications] section
// is reported in an information box), the remembered toolbar window is
// forgotten, the twelve bitmaps 200-211 of the dialogs are loaded, the
// library registers with the three-dimensional dialog look (CTL3DV2), and
// the tab dialog library registers its two controls for this library's
// dialogs.
//
// Stop: a session that is still open ends, the bitmaps are deleted, the
// library unregisters from the three-dimensional look, the periodic timer
// stops (ending a session at the exit leaves the timer, but its procedure
// goes with the library), and the two control classes go (they are
// registered for this library's instance, which is gone after the stop, and
// a later load must be able to register them again).
#pragma once

#include "core/session/library_state.h"

namespace core {

// The library's initialisation; non-zero when it loaded.
// Takes the whole LibraryState: loading makes every part and unloading frees it.
BOOL startLibrary(LibraryState& state, HINSTANCE instance);
// The library's exit procedure.
void stopLibrary(LibraryState& state);

}  // namespace core
