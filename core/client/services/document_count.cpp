#include "core/client/services/document_count.h"

#include "core/client/services/screen_reading.h"
#include "core/client/services/service_strings.h"
#include "core/client/services/service_texts.h"
#include "core/client/client_interface.h"
#include "core/session/monitor/message_window.h"
#include "core/text/text_helpers.h"
#include "platform/kernel/ansi/blanks.h"

#include <algorithm>
#include <cstring>

namespace core {

namespace {

using namespace strings;

constexpr const char kLineBreak[] = "\r\n";
constexpr const char kClosingBracket[] = ")";
// The flow keeps its counts in 16 bits.
constexpr int kMaxCount = 32767;

// A fixed text of the screen, loaded once per count.
struct Text {
    char text[kTemplateBytes];
    int length;
    Text(LibraryState& state, UINT id) { length = loadText(state.module, id, text, sizeof text); }
    // The pointer leads into this object's own buffer. A temporary such as c.text(kLongRule) lasts
    // until the end of the full expression, so it can be passed straight to a call, but its
    // pointer must not be kept.
    operator const char*() const { return text; }
};

class Counter {
public:
    Counter(LibraryState& state, SessionRecord& session) : state_(state), session_(session) {}

    // Taking the array by reference lets the compiler reject a buffer of any other size. Trailing
    // blanks are kept unless the caller asks otherwise, because some of the texts compared end in
    // a blank.
    bool line(int n, char (&dest)[kScreenAnswerBytes], Trailing trailing = Trailing::Keep)
    {
        return readScreenLine(state_, session_, n, dest, trailing);
    }
    Text text(UINT id) { return Text(state_, id); }
    LibraryState& state() { return state_; }
    SessionRecord& session() { return session_; }
    char* description() { return session_.texts->description; }
    // The break goes in front of the line, so the description never ends in an empty line of its
    // own making.
    void describeFurther(const char* line)
    {
        appendText(description(), kLineBreak, kTextBytes);
        appendText(description(), line, kTextBytes);
    }

private:
    LibraryState& state_;
    SessionRecord& session_;
};

// Answers 1 or 0, never more. A line that cannot be read is passed over and the other one still
// tried.
int countRiruViva(Counter& c)
{
    const Text firstScreen = c.text(kRiruVivaFirstScreen);
    char line[kScreenAnswerBytes];
    for (int n : {4, 6})
        if (c.line(n, line) && lineContains(line, firstScreen))
            return 1;
    return 0;
}

int countRuzaruvu(Counter& c)
{
    SessionRecord& session = c.session();
    if (session.selectiveDisplay) {
        advanceStatusLine(c.state().module, c.state().session, session);
        if (!sendCommand(c.state(), session, kSelectiveDisplayCommand,
                         c.state().config.settings.ruzaruvuSelection.c_str()))
            return 0;
    }
    const Text marker = c.text(kRuzaruvuFirstDocument);
    char line[kScreenAnswerBytes];
    if (!c.line(1, line))
        return 0;
    const int at = findColumn(line, marker);
    if (at == 0)
        return 0;
    // Columns count from 1, and 0 means not found. A marker of 8 characters at column 3 fills
    // columns 3 to 10, so the number starts at 11 and the bracket is looked for from there on.
    const int numberStart = at + marker.length;
    const int end = findColumn(line, kClosingBracket, numberStart);
    return end == 0 ? 0 : readCount(line, numberStart, end);
}

// The lines below the first, up to the rule (or another text that closes
// the list), go into the description. `classify` sees each line as the
// client answered it and without its trailing blanks (which it may cut).
// False when a line is missing.
enum class ListLine { Describe, DescribeAndEnd, End };

template <typename Classify>
bool describeList(Counter& c, Classify classify)
{
    char line[kScreenAnswerBytes];
    char described[kScreenAnswerBytes];
    for (int n = 2; n <= client::kScreenLines; ++n) {
        if (!c.line(n, line))
            return false;
        copyText(described, line, sizeof described);
        platform::ansi::trimRightInPlace(described);
        // classify works on the same copy that is appended below, so whatever it cuts off stays
        // out of the description.
        const ListLine kind = classify(line, described);
        if (kind == ListLine::End)
            break;
        c.describeFurther(described);
        if (kind == ListLine::DescribeAndEnd)
            break;
    }
    return true;
}

int countQuirasee(Counter& c)
{
    const Text found = c.text(kQuiraseeFound);
    char line[kScreenAnswerBytes];
    if (!c.line(1, line, Trailing::Drop))
        return 0;
    if (findColumn(line, found) != 0) {
        copyText(c.description(), line, kTextBytes);
        const Text rule = c.text(kLongRule);
        if (!describeList(c, [&](const char*, const char* l) {
                return lineBeginsWith(l, rule) ? ListLine::End : ListLine::Describe;
            }))
            return 0;
        // The first reading dropped the trailing blanks; this one keeps them for the searches that
        // follow.
        if (!c.line(1, line))
            return 0;
        if (lineContains(line, c.text(kQuiraseeFoundNoDocument)))
            return 1;
        const int numberStart = findColumn(line, found) + found.length;
        const int end = findColumn(line, c.text(kQuiraseeDocumentsWord), numberStart);
        return end == 0 ? 0 : readCount(line, numberStart, end);
    }
    // No list: a single case opens at once, its citations indented on line 2.
    char second[kScreenAnswerBytes];
    char fourth[kScreenAnswerBytes];
    if (!c.line(2, second) || !c.line(4, fourth))
        return 0;
    if (lineBeginsWith(second, c.text(kSingleCaseIndent)) && !lineBeginsWith(fourth, c.text(kQuiraseeLineStart)))
        return 1;
    if (c.line(1, line) && !lineBeginsWith(line, c.text(kPrivateRuling)))
        return 1;
    return 0;
}

// Cuts the text just before "To see"; true when it was there.
bool cutBeforeToSee(char* text, const char* toSee)
{
    const int at = findText(text, toSee, Anchor::Anywhere);
    // findText counts from 0, unlike findColumn, so 0 is a match at the very start and leaves an
    // empty text.
    if (at < 0)
        return false;
    text[at] = '\0';
    return true;
}

int countQuirastat(Counter& c)
{
    const Text found = c.text(kQuirastatFound);
    // Ends in a blank, which at the end of a line is the padding's: every
    // test for it looks at the line as the client answered it.
    const Text browse = c.text(kToBeAbleToBrowse);
    char line[kScreenAnswerBytes];
    if (!c.line(1, line))
        return 0;
    if (findColumn(line, found) == 0)
        return lineContains(line, browse) ? 1 : 0;

    const Text toSee = c.text(kToSee);
    copyText(c.description(), line, kTextBytes);
    platform::ansi::trimRightInPlace(c.description());
    if (!cutBeforeToSee(c.description(), toSee)) {
        const Text rule = c.text(kLongRule);
        const bool listed = describeList(c, [&](const char* answered, char* l) {
            if (lineBeginsWith(l, rule) || lineBeginsWith(answered, browse))
                return ListLine::End;
            // The part of the line before the cut still belongs to the list, so it is added before
            // the list ends.
            return cutBeforeToSee(l, toSee) ? ListLine::DescribeAndEnd : ListLine::Describe;
        });
        if (!listed)
            return 0;
    }
    if (!c.line(1, line))
        return 0;
    const int numberStart = findColumn(line, found) + found.length;
    const int end = findColumn(line, c.text(kQuirastatSectionsWord), numberStart);
    return end == 0 ? 0 : readCount(line, numberStart, end);
}

}  // namespace

bool countDocuments(LibraryState& state, SessionRecord& session)
{
    Counter counter(state, session);
    int found = 0;
    switch (session.functionCode) {
    case kRiruViva: found = countRiruViva(counter); break;
    case kRuzaruvu: found = countRuzaruvu(counter); break;
    case kQuirasee: found = countQuirasee(counter); break;
    case kQuirastat: found = countQuirastat(counter); break;
    default: break;
    }
    // Limited before the cast: 40000 would turn into -25536 in 16 bits, whereas 32767 is stored.
    // An unknown functionCode leaves 0 and is handled as nothing found.
    session.flow->documentsFound = static_cast<int16_t>(std::min(found, kMaxCount));
    if (found != 0)
        return true;
    // Set for RUZARUV'U alone, as its empty result is the one that may be followed by QUIRASEE.
    if (session.functionCode == kRuzaruvu)
        state.link.ruzaruvuFoundNothing = true;
    showMessageWindow(state, session);
    return false;
}

}  // namespace core
