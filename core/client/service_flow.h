// The retrieval state of the citation service being run: one block per
// session, made at the first service start and reused afterwards. The block
// is shareable global memory that the session keeps locked, so its fields
// keep their order and widths.
//
// Starting a service (services/service_start.h) resets it and fills the
// constants of the service; the retrieval (retrieval/document_retrieval.h)
// moves it through the documents and screens.
#pragma once

#include <cstddef>
#include <cstdint>

namespace core {

inline constexpr std::size_t kFlowTextBytes = 65;  // markers and the number suffix
inline constexpr std::size_t kFlowNameBytes = 16;  // command keyword and display name
inline constexpr int kMarkerSlots = 3;

struct ServiceFlow {
    int16_t firstScanLine;   // first screen line of the screen-count scan
    int16_t markerColumn;    // column, from 1, where the screen-count markers are compared
    int16_t markerCount;     // markers in use, 1 to 3
    uint16_t titleStringId;  // the service's parenthesised name, for error boxes
    int16_t documentsFound;
    int16_t currentDocument;              // 0 before the first
    int16_t screenCount;                  // screens of the current document (to retrieve)
    int16_t screensDone;                  // screens of the current document already delivered
    int16_t lineOffsets[kMarkerSlots];    // per marker: lines below its line where the count stands
    int16_t numberColumns[kMarkerSlots];  // per marker: the column where the count begins
    int16_t pageState;
    int16_t endReached;
    int16_t documentComplete;
    int16_t nextAlreadyShown;
    int16_t appendMode;  // 1: the next new document is appended to the current target
    char markers[kMarkerSlots][kFlowTextBytes];
    char numberSuffix[kFlowTextBytes];
    char commandKeyword[kFlowNameBytes];
    char displayName[kFlowNameBytes];  // also what QUIRAINFO type 7 answers
};

}  // namespace core
