// Opening a research session for a call: the steps QUIRADIALOG takes
// before its research dialog, shared with the exports that run a session
// without one (the whole-document citation check).
#pragma once

#include "core/session/library_state.h"

namespace core {

// A call that would open a session is refused while another QUIRADIALOG
// or QUIRADATA call runs (the research dialog, if open and enabled, comes
// to the front) and while the research client's "Download to File" or
// "QUIRA-MERVA Customize Toolbar" dialog is open.
bool refusesNewSession(RunningCall& call);

// `busy` set for the call, its caller title kept, what is known of the
// research client and the cancel forgotten; finishSessionCall undoes the
// first two.
void beginSessionCall(RunningCall& call, ClientLinkState& link, SessionSlot& slot, const char* callerTitle);
void finishSessionCall(RunningCall& call);

// The record made or reused for the caller, its texts replaced, the
// session's settings loaded, the request text normalised, DDE initialised,
// a running research client's link checked and the periodic timer
// started. False after the failing step's message; the caller then ends
// the session.
// Takes the whole LibraryState: the entry of a session sets up every part of it.
bool prepareSession(LibraryState& state, HWND caller, const char* request, const char* client, const char* callerTitle);

}  // namespace core
