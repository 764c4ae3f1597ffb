// The research dialog's checks before anything runs: the client against the
// client ID mask, the citation or request field, and the when-done choices.
// A failed check shows its message (status line with a beep, or the error
// box), puts the focus on the field and leaves the dialog open.
#pragma once

#include "core/session/library_state.h"

namespace core {

// -1 when the mask is acceptable, else the id of the first broken rule
// (215-220); with `show`, the rule's message is shown (not for 220).
int checkClientMask(HINSTANCE module, MonitorState& monitor, SessionSlot& slot, const char* mask, bool show);

// -1 on a match or an empty mask, 0 when the client does not fit, 1 when the
// mask is unusable; the last two show their message. The mask is upper-cased
// in place.
int matchClient(HINSTANCE module, MonitorState& monitor, SessionSlot& slot, const char* client, char* mask);

// The two when-done choices, the client, the citation (control 114).
bool citationFieldChecks(LibraryState& state, HWND dialog, SessionRecord& session);
bool clientCheck(LibraryState& state, HWND dialog, SessionRecord& session);
bool requestCheck(HINSTANCE module, MonitorState& monitor, SessionSlot& slot, HWND dialog, int controlId, bool force,
                  SessionRecord& session, bool search);

// Message 1280 to the research dialog: a client text delivered from outside.
void deliverClient(SessionRecord& session, const char* client);

}  // namespace core
