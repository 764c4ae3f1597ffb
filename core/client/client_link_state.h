// What the library knows of the research client and keeps of its DDE link:
// whether it runs and is signed on, the logon ID the session wrote, the DDE
// instance and the one pending transaction with its last answer.
#pragma once

#include "core/session/session_record.h"
#include "platform/ddeml/ddeml.h"
#include "platform/kernel/types.h"

#include <cstddef>

namespace core {

inline constexpr std::size_t kLogonIdBytes = 8;  // 7 characters
inline constexpr std::size_t kExpectedHeaderBytes = 81;

enum class PendingTransaction { Command, Request };

// A whole-document citation check runs services one after another with
// nobody watching: a service that finds nothing leaves its screen unshown
// and says so here.
struct UnattendedCheck {
    bool running = false;
    bool serviceFoundNothing = false;
};

struct ClientLinkState {
    // What is known of the research client, shown in the status panel.
    bool clientRunning = false;
    bool signedOn = false;
    // The session wrote the logon ID into the research client, so ending it clears the ID again.
    bool logonIdTemporary = false;
    char logonId[kLogonIdBytes] = {};
    bool clientByExecute = false;
    bool ruzaruvuFoundNothing = false;
    // RUZARUV'U: the document header the retrieval expects on the next page.
    // QUIRASEE and QUIRASTAT: line 2 of a document's second screen, which
    // the third is compared with to find a running header.
    char expectedHeader[kExpectedHeaderBytes] = {};
    UnattendedCheck unattendedCheck;

    // The DDE instance of the session, 0 when DDE is not initialised.
    DWORD ddeInstance = 0;
    // What the one pending asynchronous transaction is, so its completion
    // is taken the right way; the data handle and text of the last answer.
    PendingTransaction pendingTransaction = PendingTransaction::Command;
    HDDEDATA lastAnswerData = 0;
    char lastAnswer[kTextBytes] = {};
};

}  // namespace core
