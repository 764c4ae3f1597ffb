// The logon ID of a session: the rules it must follow, where it comes from
// (the session's own copy, the research client's logon ID library, or the
// Logon dialog), setting it into the research client, and emptying it there
// again when this session was the one that wrote it.
//
// The logon ID is a secret: it is never shown, and every buffer it passes
// through on its way is wiped afterwards.
#pragma once

#include "core/session/library_state.h"

namespace core {

// Exactly 7 characters, each a letter or a digit, the last one a letter.
bool isValidLogonId(const char* id);

// Makes the library's logonId the session's ID: the one it already has, or
// the one the logon ID library keeps, or one the user enters in the Logon
// dialog (which is then set into the research client). False when the
// library cannot be asked, the user cancels, or setting the ID failed
// (after string 1019 has been shown).
bool obtainLogonId(LibraryState& state, SessionRecord& session);

// Sets `id` into the research client's item "LogonID" unless it already
// holds it, and marks the ID as this session's to clear again. False when
// the client is not running, the link fails or the client refuses it.
bool setLogonIdIntoClient(LibraryState& state, SessionRecord& session, const char* id);

}  // namespace core
