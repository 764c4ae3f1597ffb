#include "core/client/retrieval/line_filters.h"

#include "core/client/services/screen_reading.h"
#include "core/client/services/service_strings.h"
#include "core/session/library_state.h"
#include "core/text/text_helpers.h"
#include "platform/kernel/ansi/charset.h"

#include <cstring>

namespace core {

namespace {

using namespace strings;

// The header text starts two characters into "- DOCUMENT ".
constexpr int kHeaderOffset = 2;
constexpr int kHeadingLinesAfterHeader = 2;
// Lines are counted from 1 in the screen, not from 0.
constexpr int kRememberedLine = 2;

}  // namespace

// The expectedHeader buffer is written to as well as read, and must hold kExpectedHeaderBytes.
LineFilter::LineFilter(HINSTANCE module, int16_t service, ServiceFlow& flow, char* expectedHeader)
    : service_(service), flow_(flow), expectedHeader_(expectedHeader)
{
    loadText(module, service == kRiruViva ? kRiruVivaRule : kLongRule, rule_, sizeof rule_);
    loadText(module, kRiruVivaFirstScreen, screenOne_, sizeof screenOne_);
    loadText(module, kCollateralAnnotations, collateral_, sizeof collateral_);
    loadText(module, kYouMayEdit, youMayEdit_, sizeof youMayEdit_);
    loadText(module, kPressEnter, pressEnter_, sizeof pressEnter_);
    loadText(module, kColumnHeadingRule, columnRule_, sizeof columnRule_);
    loadText(module, kDocumentHeaderMark, headerMark_, sizeof headerMark_);
    loadText(module, kRuzaruvuEnd, ruzaruvuEnd_, sizeof ruzaruvuEnd_);
}

LineVerdict LineFilter::apply(char* line, int lineNumber)
{
    switch (service_) {
    case kRiruViva: return riruViva(line);
    case kRuzaruvu: return ruzaruvu(line);
    default: return caseOrStatute(line, lineNumber);
    }
}

LineVerdict LineFilter::riruViva(char* line)
{
    if (lineBeginsWith(line, rule_))
        return LineVerdict::EndScreen;
    // The line is cut in place, so the caller's buffer changes. Without a colon it becomes empty
    // but is still kept, as a blank line.
    if (lineContains(line, screenOne_)) {
        // The heading keeps its words; the screen counter after the colon goes.
        char* colon = std::strchr(line, ':');
        if (colon)
            colon[1] = '\0';
        else
            line[0] = '\0';
        return LineVerdict::Keep;
    }
    if (lineContains(line, collateral_))
        return LineVerdict::Drop;
    if (lineContains(line, youMayEdit_))
        return LineVerdict::EndScreen;
    if (lineContains(line, pressEnter_))
        return LineVerdict::Drop;
    return LineVerdict::Keep;
}

LineVerdict LineFilter::ruzaruvu(char* line)
{
    switch (flow_.pageState) {
    case kLookingForHeader: return findingHeader(line);
    case kSkippingHeadings:
        if (linesToSkip_ > 0) {
            --linesToSkip_;
            return LineVerdict::Drop;
        }
        if (lineBeginsWith(line, columnRule_))
            flow_.pageState = kDocumentText;
        return LineVerdict::Drop;
    default:
        if (lineBeginsWith(line, rule_)) {
            flow_.pageState = kLookingForHeader;
            return LineVerdict::EndScreen;
        }
        return LineVerdict::Keep;
    }
}

LineVerdict LineFilter::findingHeader(const char* line)
{
    const int mark = findText(line, headerMark_, Anchor::Anywhere);
    if (mark < 0) {
        // Only lines without a header mark are searched for the end text.
        if (lineContains(line, ruzaruvuEnd_))
            flow_.endReached = 1;
        return LineVerdict::Drop;
    }
    const char* header = line + mark + kHeaderOffset;
    const std::size_t expectedLength = std::strlen(expectedHeader_);
    const std::size_t available = std::strlen(header);
    // With 24 characters expected, a header of 30 is compared on its first 24, while one of 20 can
    // never match. The same length limits the copy below, so the buffer never receives more than
    // it held before.
    const std::size_t compared = available < expectedLength ? available : expectedLength;
    if (compared == expectedLength &&
        platform::ansi::equalsNoCase(std::string_view(header, compared), std::string_view(expectedHeader_))) {
        linesToSkip_ = kHeadingLinesAfterHeader;
        flow_.pageState = kSkippingHeadings;
        return LineVerdict::Drop;
    }
    // The client has already moved on to the next document: this one ends
    // here, and that one needs no command to be shown.
    std::memcpy(expectedHeader_, header, compared);
    expectedHeader_[compared] = '\0';
    flow_.endReached = 1;
    flow_.nextAlreadyShown = 1;
    return LineVerdict::Drop;
}

LineVerdict LineFilter::caseOrStatute(const char* line, int lineNumber)
{
    // The line is remembered in the buffer that RUZARUV'U uses for its header, and still stays in
    // the text.
    if (flow_.screensDone == 1 && lineNumber == kRememberedLine)
        copyText(expectedHeader_, line, static_cast<int>(kExpectedHeaderBytes));
    return LineVerdict::Keep;
}

}  // namespace core
