// What differs between the four citation services: where their screen
// count stands on the research client's screen, what they type, how they
// are named, and how their documents are read.
#pragma once

#include "core/client/service_flow.h"
#include "platform/kernel/types.h"

#include <cstdint>

namespace core {

struct ServiceConstants {
    uint16_t code;
    int16_t firstScanLine;
    int16_t markerColumn;
    int16_t markerCount;
    UINT markerIds[kMarkerSlots];
    int16_t lineOffsets[kMarkerSlots];
    int16_t numberColumns[kMarkerSlots];
    UINT numberSuffixId;
    UINT keywordId;  // Riru-Viva: the outline keyword; paragraph has its own
    UINT displayNameId;
    UINT titleStringId;
    // Reading the documents: the first line read on a document's first
    // screen and on the later ones, and the text that ends a document.
    int firstLineOnFirstScreen;
    int firstLineOnLaterScreens;
    UINT endTextId;
};

// The constants of a service code (1, 2, 4 or 8), or null for any other.
const ServiceConstants* serviceConstants(int16_t code);

// Both QUIRASEE and QUIRASTAT open a document's later screens with a
// running header that the retrieval may leave out.
bool hasRunningHeader(int16_t code);

enum class FillOutcome { Filled, UnknownService, MissingString };

// Fills the flow's constant part for the service: its lines, columns,
// markers, suffix, keyword (Riru-Viva by the chosen format), display name
// and title string id, the texts from the module's string resources.
FillOutcome fillServiceConstants(HINSTANCE module, ServiceFlow& flow, int16_t code, bool riruVivaOutline);

}  // namespace core
