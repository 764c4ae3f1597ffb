// The operations every flow uses on the session's conversation with the
// research client: connect, request an item, execute a command, poke an
// item, poll the status and wait for READY, read a screen line, check the
// link and bring the caller back to the front.
//
// Every wait dispatches the message queue (dialog messages go to the
// research dialog while it is open), so the DDE callback, timers and other
// applications run inside it. Only one asynchronous request is pending at a
// time: each request waits for its own completion before it returns.
#pragma once

#include "core/session/library_state.h"
#include "platform/user/message_pump.h"

namespace core {

// A request answered later than this counts as failed; its late answer only
// updates the last answer and the transaction state.
inline constexpr uint32_t kRequestWaitSeconds = 60;
// Synchronous commands and pokes.
inline constexpr DWORD kCommandTimeoutMs = 10000;
// An endless series of DIALING or BUSY answers ends the wait for READY
// with failure once it has lasted this long; the caller reports the failed
// command the way it reports any other.
inline constexpr uint32_t kReadyWaitSeconds = 600;

// Mode of execute: 0 sends only; 1 and 2 also wait for READY.
enum class ExecuteMode : int { SendOnly = 0, WaitForReady = 1, WaitForReadyQuiet = 2 };

// Every step here takes the whole LibraryState: it uses the link, the
// module, the running call's cancel, the session slot's message pump, the
// monitor's error box and the configured time-out.

// Makes the session's conversation; on a first refusal asks whether to
// restart the research client and, on Yes, restarts it and tries once more.
bool connect(LibraryState& state, SessionRecord& session);

// Asks for an item by name (or by the string id of its name, which is
// loaded into the session's command buffer first). True only when it was
// answered with data: the text is then in the library's last answer and
// `dataMarker` (when given) is the answer's handle.
bool request(LibraryState& state, SessionRecord& session, const char* item, HDDEDATA* dataMarker = nullptr);
bool request(LibraryState& state, SessionRecord& session, UINT itemStringId, HDDEDATA* dataMarker = nullptr);

// Sends the session's command buffer. Nonzero is success.
HDDEDATA execute(LibraryState& state, SessionRecord& session, ExecuteMode mode);

// Sets an item to a text. Nonzero is success.
HDDEDATA poke(LibraryState& state, SessionRecord& session, const char* item, const char* text);
HDDEDATA poke(LibraryState& state, SessionRecord& session, UINT itemStringId, const char* text);

// One request of the status: the string id of the status value (106-110),
// or 0 for no answer or an unknown text.
UINT pollStatus(LibraryState& state, SessionRecord& session);
// Polls until READY (true); OFFLINE, TIMEOUT, no answer or the bound of
// kReadyWaitSeconds end it with false.
bool waitForReady(LibraryState& state, SessionRecord& session);

// Screen line `n` (from 1) padded with blanks to 80 characters; the text is
// the library's last answer, valid until the next request. Null when the
// line is missing.
const char* screenLine(LibraryState& state, SessionRecord& session, int n);

// Brings the research client up and makes sure the conversation works;
// shows string 1006 when it cannot.
bool checkLink(LibraryState& state, SessionRecord& session);
// Makes the client's automatic logoff the configured one.
bool syncTimeout(LibraryState& state, SessionRecord& session);

// The research dialog becomes active when it is open; otherwise the
// caller's window is brought to the front.
void returnFocus(SessionRecord& session);

// Dispatches one waiting message, if any (dialog messages to the research
// dialog while it is open); the waits of the link are loops of this around
// one pump, which hands a WM_QUIT back when the wait is over.
void dispatchOneMessage(const SessionSlot& slot, platform::user::MessagePump& pump);

}  // namespace core
