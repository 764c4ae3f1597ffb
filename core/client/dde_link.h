// The library's DDE instance, through which the session talks to the
// research client, and the callback every answer of the research client
// arrives through. The operations on the conversation are in
// client_link.h.
#pragma once

#include "core/session/library_state.h"
#include "platform/ddeml/ddeml.h"

// The DDE callback of the library's instance. It answers 0 to everything and
// acts only on the completion of an asynchronous transaction: without data
// the pending transaction failed; with data while a request is pending, the
// answer's text (at most 300 characters, up to two trailing line ends
// removed) goes into the library's last answer, the data handle is freed
// and kept as the answer's marker, and the transaction is answered.
extern "C" HDDEDATA QUIRADDECALLBACK(UINT type, UINT format, HCONV conversation, HSZ hsz1, HSZ hsz2, HDDEDATA data,
                                     DWORD data1, DWORD data2);

namespace core {

// DdeInitialize as a client-only instance with QUIRADDECALLBACK, unless the
// library's instance is already there (a reused session keeps its
// conversation). False when DDE cannot be started; the caller reports it.
bool initialiseDde(ClientLinkState& link);
// DdeUninitialize; the instance is 0 afterwards.
void uninitialiseDde(ClientLinkState& link);

// Frees the session's service and topic names and ends its conversation
// with the research client, if it has one.
void disconnect(ClientLinkState& link, SessionRecord& session);

}  // namespace core
