// Ending the research session: used by QUIRAENDSESSION, QUIRAINFO type 0,
// QUIRADIALOG when it returns anything but 4, the download delivery after
// it has delivered, and the library's exit.
#pragma once

#include "core/session/library_state.h"

namespace core {

enum class EndingBy { Call, LibraryExit };

// Nothing while a QUIRADIALOG or QUIRADATA call runs. Otherwise the
// periodic timer stops (the library's exit leaves it to its own step) and,
// when a session exists, the activity monitor's hooks are removed, its
// progress window is destroyed, a logon ID the session wrote into the
// research client is emptied there, its conversation with the research
// client ends, DDE is uninitialised, and its blocks and the record are
// freed.
// Takes the whole LibraryState: a session's end undoes every part of it.
void endSession(LibraryState& state, EndingBy by = EndingBy::Call);

// Removes the Esc hook, destroys the session's progress window, if it has
// one, and forgets it.
void destroyProgressWindow(RunningCall& call, MonitorState& monitor, SessionSlot& slot);

}  // namespace core
