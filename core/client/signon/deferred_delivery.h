// After a sign-on the research service may first announce documents
// waiting for deferred delivery, or refuse the logon ID. The check answers
// the announcement (the client is then asked for the client again, so it is
// entered by EXECUTE) and turns a refusal into the session's pending error.
#pragma once

#include "core/session/library_state.h"

#include <cstdint>

namespace core {

// The research client gets this long, in seconds, to become READY in each
// wait of the check; reaching it fails the check (and with it the sign-on).
// A notice or a refusal is shown within a few seconds of the sign-on, so
// two minutes means the client or the line is stuck.
inline constexpr uint32_t kDeliveryReadyWaitSeconds = 120;

// The announcement's title at line 6, columns 28 to 53.
inline constexpr int kDeliveryNoticeLine = 6;
inline constexpr int kDeliveryNoticeColumn = 28;
inline constexpr const char kDeliveryNoticeTitle[] = "Deferred Document Delivery";
// A refused logon ID: line 22 holds the ID, a blank and this text.
inline constexpr int kRefusalLine = 22;
inline constexpr const char kRefusalText[] = "does not appear";
inline constexpr const char kInvalidUserIdMessage[] =
    "%Fs is not a valid user id.\r\nEnter the correct one in the QUIRA-MERVA Setup Dialog and restart.";
// The answer that takes the announcement without delivering now.
inline constexpr const char kDeclineDeliveryCommand[] = "[EXECUTE(n)]";

// True when the client may go on to the next step of the sign-on.
bool checkDeferredDelivery(LibraryState& state, SessionRecord& session);

// Polls the status, dispatching messages between polls, until READY
// (true), OFFLINE or TIMEOUT (false), or `boundSeconds` of virtual time
// have passed (false).
bool waitForReadyWithin(LibraryState& state, SessionRecord& session, uint32_t boundSeconds);

}  // namespace core
