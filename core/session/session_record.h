// The one research session of the core library: its record and its texts.
//
// The record is a block of shareable, moveable, zero-filled global memory,
// locked for as long as the session lives; the library keeps its handle and
// its locked pointer, and a session exists when both are set. Its fields
// keep their order and widths (16-bit unless the type says otherwise; a far
// pointer is a native pointer). Every variable text of the record is its
// own shared block (shared_text.h) whose handle and pointer stand in the
// record; the SessionTexts, the ServiceFlow and the search request block are
// blocks of their own too. A block exists when its pointer is not null.
//
// Callers never see the record: their window handle is the session's key.
#pragma once

#include "core/client/service_flow.h"
#include "core/config/app_type.h"
#include "core/search/search_request_block.h"
#include "platform/ddeml/ddeml.h"
#include "platform/kernel/types.h"

#include <cstddef>
#include <cstdint>

namespace core {

// Texts exchanged with the research client and between the library's parts
// hold at most 300 characters.
inline constexpr std::size_t kTextBytes = 301;
inline constexpr std::size_t kCommandBytes = 513;  // a DDE command, at most 512 characters
inline constexpr std::size_t kPendingErrorBytes = 257;

// Function codes and service bits.
inline constexpr uint16_t kRiruViva = 1;
inline constexpr uint16_t kRuzaruvu = 2;
inline constexpr uint16_t kQuirasee = 4;
inline constexpr uint16_t kQuirastat = 8;
inline constexpr int16_t kQuiraciteSearch = 16;
inline constexpr int16_t kBooleanSearch = 32;
inline constexpr int16_t kUpdateSearch = 64;

// States of the pending asynchronous DDE request.
enum class TransactionState : int16_t { Pending = 0, Answered = 1, Failed = 2, TimedOut = 3 };

struct SessionTexts {
    char statusLine[kTextBytes];   // the progress message last shown
    char title[kTextBytes];        // the service's display name and the citation
    char description[kTextBytes];  // the description lines of the current document
};

struct SessionRecord {
    HWND callerWindow;    // the session's key, owner of the progress window
    HWND dialogWindow;    // the research dialog while it is open
    HWND progressWindow;  // the progress window while it exists
    HCONV conversation;   // with the research client, 0 when none
    HSZ serviceNameHandle;
    HSZ topicNameHandle;
    HGLOBAL requestTextHandle;
    HGLOBAL clientTextHandle;
    HGLOBAL callerTitleHandle;
    HGLOBAL textsHandle;
    HGLOBAL flowHandle;
    HGLOBAL searchBlockHandle;
    uint16_t serviceMask;  // citation services chosen: kRiruViva | kRuzaruvu | kQuirasee | kQuirastat
    int16_t functionCode;  // the function being run; 0 none
    BOOL signOffWhenDone;
    BOOL closeClientWhenDone;
    BOOL selectiveDisplay;
    TransactionState transactionState;
    uint32_t transactionStart;  // seconds
    char* requestText;
    char* clientText;
    char* callerTitle;
    config::AppType appType;  // the target of the download; None: results stay in the research client
    SessionTexts* texts;
    ServiceFlow* flow;
    search::SearchRequestBlock* searchBlock;
    char command[kCommandBytes];
    // When not empty, the next error box shows this text instead of its own
    // message, and empties it.
    char pendingError[kPendingErrorBytes];
};

// The session's place in the library state: the record's block and its
// locked pointer.
struct SessionSlot {
    HGLOBAL handle = 0;
    SessionRecord* record = nullptr;

    bool exists() const { return handle != 0 && record != nullptr; }
};

// Makes the record (and nothing else) for the caller window. False, with
// nothing allocated, when memory cannot be had.
bool createSessionRecord(SessionSlot& slot, HWND callerWindow);
// Makes the record's SessionTexts block. False when memory cannot be had.
bool createSessionTexts(SessionRecord& record);

// Makes the record's search request block (zero-filled, locked, kept for
// the session). False when memory cannot be had.
bool createSearchBlock(SessionRecord& record);

// Replaces one of the record's texts with a copy of `text` (null reads as
// empty): the old block is freed first. False, and no text, when the new
// block cannot be had.
enum class SessionText { Request, Client, CallerTitle };
bool replaceSessionText(SessionRecord& record, SessionText which, const char* text);

// Frees the six text and state blocks of the record, then unlocks and frees
// the record itself; the slot is empty afterwards. The DDE objects in the
// record are the client link's to release first.
void freeSession(SessionSlot& slot);

}  // namespace core
