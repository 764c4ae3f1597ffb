/*
 * Finds the screen count by walking the client's lines from the service's first scan line until
 * one carries a marker. The index of that marker selects the line offset and the column from which
 * the number is read. A missing line, marker or suffix comes out as 0, which readScreenCount turns
 * into the message window and a false result.
 */
#include "core/client/services/screen_count.h"

#include "core/client/services/screen_reading.h"
#include "core/client/services/service_strings.h"
#include "core/client/services/service_texts.h"
#include "core/session/monitor/message_window.h"
#include "platform/kernel/ansi/charset.h"

#include <algorithm>
#include <cstring>

namespace core {

namespace {

constexpr int kBlankColumns = 79;
// The largest int16_t, the type of screenCount; a greater number is cut to it before the cast,
// which could otherwise turn it negative.
constexpr int kMaxCount = 32767;

bool blankLine(const char* line)
{
    // Only columns 1 to 79 are looked at, so a character in column 80 alone does not keep a line
    // from being blank.
    for (int i = 0; i < kBlankColumns && line[i] != '\0'; ++i)
        if (line[i] != ' ')
            return false;
    return true;
}

// The marker j that stands at the marker column of the line, or -1.
int markerAt(const ServiceFlow& flow, const char* line)
{
    const int length = static_cast<int>(std::strlen(line));
    const int start = flow.markerColumn - 1;
    for (int j = 0; j < flow.markerCount && j < kMarkerSlots; ++j) {
        const char* marker = flow.markers[j];
        const int markerLength = static_cast<int>(std::strlen(marker));
        // An empty marker would match any line, and one reaching past the line's end would make
        // the comparison read beyond the text.
        if (markerLength == 0 || start < 0 || start + markerLength > length)
            continue;
        if (platform::ansi::equalsNoCase(std::string_view(line + start, static_cast<std::size_t>(markerLength)),
                                         std::string_view(marker)))
            return j;
    }
    return -1;
}

// Scans the lines; the count, 0 when none was read.
int scan(LibraryState& state, SessionRecord& session)
{
    const ServiceFlow& flow = *session.flow;
    char line[kScreenAnswerBytes];
    for (int n = flow.firstScanLine; n <= kLastScanLine; ++n) {
        if (!readScreenLine(state, session, n, line, Trailing::Keep))
            return 0;
        if (blankLine(line))
            continue;
        const int j = markerAt(flow, line);
        if (j < 0)
            continue;
        if (flow.lineOffsets[j] != 0 && !readScreenLine(state, session, n + flow.lineOffsets[j], line, Trailing::Keep))
            return 0;
        const int from = flow.numberColumns[j];
        const int suffix = findColumn(line, flow.numberSuffix, from);
        // For "There are 12 pages" the number starts at column 11 and " page" is found at 13, so
        // columns 11 and 12 give 12. A suffix that is not found gives 0, which also fails this
        // test.
        return suffix > from ? readCount(line, from, suffix) : 0;
    }
    return 0;
}

}  // namespace

bool readScreenCount(LibraryState& state, SessionRecord& session)
{
    ServiceFlow& flow = *session.flow;
    const bool counted = session.functionCode == kRiruViva || sendCommand(state, session, strings::kPageCountCommand);
    if (counted)
        flow.screenCount = static_cast<int16_t>(std::min(scan(state, session), kMaxCount));
    if (counted && flow.screenCount != 0)
        return true;
    showMessageWindow(state, session);
    return false;
}

}  // namespace core
