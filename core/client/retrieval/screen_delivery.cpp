/*
 * Turns the screen the research client is showing into text and passes it on through the
 * clipboard. Each line is fetched, cut and trimmed, judged by the line filter and added to a
 * ScreenText, which writes into a global memory block that the clipboard then takes over. The
 * session's flow carries the state from one screen to the next: screens done, end reached, and
 * whether a running header was found. The flow counts a screen only after the clipboard has
 * accepted it.
 */
#include "core/client/retrieval/screen_delivery.h"

#include "core/client/client_interface.h"
#include "core/client/retrieval/document_paging.h"
#include "core/client/retrieval/line_filters.h"
#include "core/client/services/screen_reading.h"
#include "core/client/services/service_constants.h"
#include "core/client/services/service_strings.h"
#include "core/client/services/service_texts.h"
#include "core/resources/string_ids.h"
#include "core/session/error_box.h"
#include "core/text/text_helpers.h"
#include "platform/kernel/ansi/blanks.h"
#include "platform/kernel/ansi/charset.h"
#include "platform/kernel/global_memory.h"
#include "platform/user/clipboard_api.h"
#include "platform/user/user.h"

#include <cstring>

namespace core {

namespace {

constexpr const char kLineBreak[] = "\r\n";
constexpr const char kBlankLine[] = " \r\n";
constexpr int kLineBreakChars = 2;
constexpr int kThirdScreen = 3;
constexpr int kHeaderLine = 2;
// A running header stands indented by at least this many blanks.
constexpr std::size_t kHeaderIndent = 7;
constexpr char kStarPaging = '*';
// QUIRASEE and QUIRASTAT read their later screens below a running header
// once they found one.
constexpr int kBelowRunningHeader = 3;

// The screen buffer until the clipboard takes it.
class ScreenBlock {
public:
    ScreenBlock()
    {
        // SetClipboardData needs a movable block. The zero fill makes the buffer an empty string
        // from the start.
        handle_ = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, kScreenBlockBytes);
        if (handle_ != 0)
            text_ = static_cast<char*>(GlobalLock(handle_));
    }
    ~ScreenBlock()
    {
        // After release() the handle is 0, so a block that has been given away is not freed a
        // second time here.
        if (handle_ == 0)
            return;
        if (text_)
            GlobalUnlock(handle_);
        GlobalFree(handle_);
    }
    // A copy would unlock and free the same handle twice.
    ScreenBlock(const ScreenBlock&) = delete;
    ScreenBlock& operator=(const ScreenBlock&) = delete;

    char* text() { return text_; }

    // Unlocked and no longer this object's.
    HGLOBAL release()
    {
        // The clipboard takes the block unlocked. From here on text() is null, and a ScreenText
        // built on the old pointer must not be used.
        if (text_)
            GlobalUnlock(handle_);
        text_ = nullptr;
        const HGLOBAL handle = handle_;
        handle_ = 0;
        return handle;
    }

private:
    HGLOBAL handle_ = 0;
    char* text_ = nullptr;
};

// The clipboard opened for the research client's main window, emptied, the
// block set as text.
bool handToClipboard(LibraryState& state, ScreenBlock& block)
{
    const HWND owner = FindWindow(client::kWindowClass, client::kWindowTitle);
    // This fails while another window holds the clipboard open. The block has not been released
    // yet, so its destructor still frees it, and the clipboard keeps its contents.
    if (!OpenClipboard(owner))
        return false;
    EmptyClipboard();
    const HGLOBAL handle = block.release();
    const bool set = SetClipboardData(CF_TEXT, handle) != 0;
    // The system owns the block only when the call succeeds. After a failure neither it nor
    // ScreenBlock does, so it is freed here.
    if (!set)
        GlobalFree(handle);
    CloseClipboard();
    // The clipboard open, only its copy of the screen can fail: memory.
    if (!set)
        showError(state.module, state.monitor, state.session, GetActiveWindow(), strings::kOutOfMemory);
    return set;
}

int firstLineToRead(const SessionRecord& session, const ServiceConstants& service)
{
    const ServiceFlow& flow = *session.flow;
    if (flow.screensDone == 0)
        return service.firstLineOnFirstScreen;
    if (hasRunningHeader(session.functionCode) && flow.pageState != 0)
        return kBelowRunningHeader;
    return service.firstLineOnLaterScreens;
}

// A line as it is delivered: at most 80 characters, no trailing blanks.
bool readDeliveredLine(LibraryState& state, SessionRecord& session, int n, char (&line)[kScreenLineBytes])
{
    char answered[kScreenAnswerBytes];
    if (!readScreenLine(state, session, n, answered, Trailing::Keep))
        return false;
    // The cut to the line's size comes before the trim, so blanks left at the end by the cut go as
    // well.
    copyText(line, answered, sizeof line);
    platform::ansi::trimRightInPlace(line);
    return true;
}

// The length is tested first so that the loop stays inside the string. A line with six leading
// blanks is not a header, one with seven is.
bool indentedAsHeader(const char* line)
{
    if (std::strlen(line) < kHeaderIndent)
        return false;
    for (std::size_t i = 0; i < kHeaderIndent; ++i)
        if (line[i] != ' ')
            return false;
    return true;
}

// On a document's second screen, with a third to come: that screen is
// shown at once, and when its line 2 repeats line 2 of the second (up to
// the star paging), the document has a running header that the second
// screen's text leaves out.
bool checkRunningHeader(LibraryState& state, SessionRecord& session, ScreenText& text)
{
    ServiceFlow& flow = *session.flow;
    // One screen done means the second has just been read. With fewer than three screens there is
    // nothing to compare it with, which is no failure, hence true.
    if (flow.screensDone != 1 || flow.screenCount < kThirdScreen)
        return true;
    // This replaces the second screen in the client, so its lines must all have been read by now.
    // The client is left showing the third.
    if (!pageForward(state, session, PageKind::Continuing))
        return false;
    setStatusLine(state.module, session, strings::kRetrievingPage, static_cast<const char*>(session.texts->title),
                  flow.currentDocument, kThirdScreen, flow.screenCount);
    char third[kScreenLineBytes];
    if (!readDeliveredLine(state, session, kHeaderLine, third))
        return false;
    if (!indentedAsHeader(third))
        return true;
    platform::ansi::trimLeftInPlace(third);
    // The star paging differs from screen to screen and would spoil the comparison. Third "TITLE
    // *12" becomes "TITLE " (6 characters), and second "TITLE *11", cut to the same length below,
    // becomes "TITLE " too.
    if (char* star = std::strchr(third, kStarPaging))
        *star = '\0';
    char second[kScreenLineBytes];
    // Worked on as a copy, because the link's header text must survive the trimming and cutting.
    copyText(second, state.link.expectedHeader, sizeof second);
    platform::ansi::trimLeftInPlace(second);
    const std::size_t length = std::strlen(third);
    if (std::strlen(second) > length)
        second[length] = '\0';
    if (!platform::ansi::equalsNoCase(third, second))
        return true;
    flow.pageState = 1;
    return text.removeFirstLine();
}

}  // namespace

// Each line adds its text and a line break, while a run of empty lines adds one break in all: "A",
// "", "", "B" gives "A", one empty line, "B". The line with the end text loses its words but still
// adds its break.
bool ScreenText::add(const char* line, const char* endText)
{
    if (line[0] == '\0') {
        if (!lastWasEmpty_)
            appendText(text_, kLineBreak, size_);
        lastWasEmpty_ = true;
        return false;
    }
    lastWasEmpty_ = false;
    // The length test keeps an empty end text from counting as found in a line.
    const bool end = endText[0] != '\0' && lineContains(line, endText);
    if (!end)
        appendText(text_, line, size_);
    appendText(text_, kLineBreak, size_);
    return end;
}

// Since runs of empty lines collapse, a screen of nothing but empty lines holds exactly one line
// break. That case and the empty buffer both become a blank and a line break.
void ScreenText::finish()
{
    if (text_[0] == '\0' || std::strcmp(text_, kLineBreak) == 0)
        copyText(text_, kBlankLine, size_);
}

bool ScreenText::removeFirstLine()
{
    char* lineEnd = std::strstr(text_, kLineBreak);
    if (!lineEnd)
        return false;
    char* rest = lineEnd + kLineBreakChars;
    // Source and target overlap, so memmove is needed. The extra byte carries the terminator
    // along.
    std::memmove(text_, rest, std::strlen(rest) + 1);
    return true;
}

bool readScreenText(LibraryState& state, SessionRecord& session, ScreenText& text)
{
    ServiceFlow& flow = *session.flow;
    const ServiceConstants* service = serviceConstants(session.functionCode);
    if (!service)
        return false;
    char endText[kTemplateBytes];
    loadText(state.module, service->endTextId, endText, sizeof endText);
    LineFilter filter(state.module, session.functionCode, flow, state.link.expectedHeader);

    // The end text stops the loop through endReached, which outlasts this screen and ends the
    // document.
    for (int n = firstLineToRead(session, *service); n <= client::kScreenLines && !flow.endReached; ++n) {
        char line[kScreenLineBytes];
        if (!readDeliveredLine(state, session, n, line))
            return false;
        // EndScreen gives up the rest of this screen without setting endReached here, while Drop
        // leaves out a single line.
        const LineVerdict verdict = filter.apply(line, n);
        if (verdict == LineVerdict::EndScreen)
            break;
        if (verdict == LineVerdict::Drop)
            continue;
        if (text.add(line, endText))
            flow.endReached = 1;
    }
    // The check may page the client on, so it follows the loop. It precedes finish() because
    // taking out the header can leave the text empty.
    if (hasRunningHeader(session.functionCode) && !checkRunningHeader(state, session, text))
        return false;
    text.finish();
    return true;
}

// Either the count or the end text completes a document. With 3 screens expected, the third
// delivery makes 3 equal 3. If the end text stood on the second, endReached is already 1 and the
// document is complete after two.
void markScreenDelivered(ServiceFlow& flow)
{
    ++flow.screensDone;
    if (flow.screensDone == flow.screenCount)
        flow.endReached = 1;
    if (flow.endReached)
        flow.documentComplete = 1;
}

bool readAndDeliverScreen(LibraryState& state, SessionRecord& session)
{
    if (!serviceConstants(session.functionCode))
        return false;
    ScreenBlock block;
    if (!block.text()) {
        showError(state.module, state.monitor, state.session, GetActiveWindow(), strings::kOutOfMemory);
        return false;
    }
    ScreenText text(block.text(), kScreenBlockBytes);
    // A failed read stops before the clipboard is touched. Either failure returns before the
    // screen is counted.
    if (!readScreenText(state, session, text) || !handToClipboard(state, block))
        return false;
    markScreenDelivered(*session.flow);
    return true;
}

}  // namespace core
