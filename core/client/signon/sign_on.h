// Bringing the research client online for a session: the logon ID, the
// sign-on with its deferred-delivery check and pricing choice, the client
// entry, the sign-off, and emptying a logon ID this session wrote.
#pragma once

#include "core/session/library_state.h"

#include <cstdint>

namespace core {

// Signs on (or finds the client online) and enters the client. False after
// its own messages have been shown.
bool signOn(LibraryState& state, SessionRecord& session);

// A sign-off the client has not finished after this long is nudged once
// with "[EXECUTE(N)]" (the service may be asking whether to keep the
// research); after the second bound it has failed.
inline constexpr uint32_t kSignOffNudgeSeconds = 8;
inline constexpr uint32_t kSignOffGiveUpSeconds = 30;
inline constexpr const char kSignOffNudgeCommand[] = "[EXECUTE(N)]";

// False when the client cannot be reached or does not go offline.
bool signOff(LibraryState& state, SessionRecord& session);

// Empties the research client's logon ID when there is a conversation;
// always clears logonIdTemporary.
void clearLogonId(LibraryState& state, SessionRecord& session);

}  // namespace core
