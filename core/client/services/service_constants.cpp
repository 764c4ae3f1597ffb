/*
 * Keeps one table row for each citation service and copies the chosen row into the session's flow.
 * Numbers are copied as they are, while string ids are loaded from the module as text, with
 * Riru-Viva's keyword depending on the chosen format. The reading lines and the end text id are
 * not copied; they are reached through serviceConstants.
 */
#include "core/client/services/service_constants.h"

#include "core/client/services/service_strings.h"
#include "core/session/session_record.h"
#include "platform/kernel/kernel.h"

#include <cstring>

namespace core {

namespace {

using namespace strings;

// One service a row, in the fields' order, so the four read side by side.
// clang-format off
constexpr ServiceConstants kServices[] = {
    {kRiruViva, 2, 61, 1, {kRiruVivaCountMarker, 0, 0}, {0, 0, 0}, {73, 0, 0}, kRiruVivaCountSuffix,
     kRiruVivaOutlineKeyword, kRiruVivaName, kRiruVivaTitle, 2, 4, kRiruVivaEnd},
    {kRuzaruvu, 12, 1, 2, {kRuzaruvuSeveralPages, kRuzaruvuOnePage, 0}, {0, 0, 0}, {11, 10, 0},
     kRuzaruvuCountSuffix, kRuzaruvuKeyword, kRuzaruvuName, kRuzaruvuTitle, 1, 1, kRuzaruvuEnd},
    {kQuirasee, 4, 1, 3, {kQuiraseeCountOnNextLine, kQuiraseeCountOnSameLine, kQuiraseeFirstOfSeveral}, {1, 0, 1},
     {10, 29, 10}, kQuiraseeCountSuffix, kQuiraseeKeyword, kQuiraseeName, kQuiraseeTitle, 2, 2, kQuiraseeEnd},
    {kQuirastat, 12, 1, 2, {kQuirastatSeveralScreens, kQuirastatOneScreen, 0}, {0, 0, 0}, {11, 10, 0},
     kQuirastatCountSuffix, kQuirastatKeyword, kQuirastatName, kQuirastatTitle, 4, 2, kQuirastatEnd},
};
// clang-format on

// A string resource into a buffer; false when the module has none.
bool loadInto(HINSTANCE module, UINT id, char* dest, int size)
{
    dest[0] = '\0';
    // LoadString returns the number of characters copied, so an empty string resource counts as
    // missing too.
    return LoadString(module, id, dest, size) > 0;
}

}  // namespace

const ServiceConstants* serviceConstants(int16_t code)
{
    // The result points into the constant table, so callers neither free it nor lose it when the
    // session ends.
    for (const ServiceConstants& service : kServices)
        if (service.code == static_cast<uint16_t>(code))
            return &service;
    return nullptr;
}

bool hasRunningHeader(int16_t code) { return code == kQuirasee || code == kQuirastat; }

FillOutcome fillServiceConstants(HINSTANCE module, ServiceFlow& flow, int16_t code, bool riruVivaOutline)
{
    const ServiceConstants* service = serviceConstants(code);
    if (!service)
        return FillOutcome::UnknownService;
    flow.firstScanLine = service->firstScanLine;
    flow.markerColumn = service->markerColumn;
    flow.markerCount = service->markerCount;
    flow.titleStringId = static_cast<uint16_t>(service->titleStringId);
    // A service with fewer markers must not keep those of the one before: after QUIRASEE with
    // three, RUZARUV'U fills two and the third stays empty.
    std::memset(flow.markers, 0, sizeof flow.markers);
    for (int j = 0; j < kMarkerSlots; ++j) {
        flow.lineOffsets[j] = service->lineOffsets[j];
        // The column follows from the marker's length: "The CASE displayed contains " takes 28
        // characters from column 1, so its number is read from column 29.
        flow.numberColumns[j] = service->numberColumns[j];
        // Slots beyond markerCount have id 0 and are not loaded. A failure here leaves the flow
        // partly filled, so it must not be used after MissingString.
        if (j < service->markerCount && !loadInto(module, service->markerIds[j], flow.markers[j], kFlowTextBytes))
            return FillOutcome::MissingString;
    }
    UINT keyword = service->keywordId;
    // The table row holds the outline keyword, so only the paragraph format needs a replacement.
    if (code == kRiruViva && !riruVivaOutline)
        keyword = kRiruVivaParagraphKeyword;
    const bool loaded = loadInto(module, service->numberSuffixId, flow.numberSuffix, kFlowTextBytes) &&
                        loadInto(module, keyword, flow.commandKeyword, kFlowNameBytes) &&
                        loadInto(module, service->displayNameId, flow.displayName, kFlowNameBytes);
    return loaded ? FillOutcome::Filled : FillOutcome::MissingString;
}

}  // namespace core
