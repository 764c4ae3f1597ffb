#include "formatter/layout_writers.h"

#include "formatter/markers.h"
#include "formatter/short_copy.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace formatter {

namespace {

constexpr size_t kReflowJoinLength = 54;  // longer entries run on into the next

// The index of the last blank at a column from 2 to `width` of a text
// longer than `width`, or npos.
size_t lastBreakingBlank(std::string_view text, size_t width)
{
    if (width < 2)
        return std::string_view::npos;
    const void* blank = memrchr(text.data() + 1, ' ', width - 1);
    return blank ? static_cast<size_t>(static_cast<const char*>(blank) - text.data()) : std::string_view::npos;
}

// A text entry right after a table row left open starts a line of its own
// (the next row, an empty entry or an empty output line end the row
// themselves).
void endOpenRow(Output& out)
{
    if (out.rowOpen())
        out.text(" \n");
}

}  // namespace

void writeOneLinePerLine(const ParagraphBuffer& buffer, Output& out)
{
    for (int i = 0; i <= buffer.last(); ++i)
        out.line(buffer.entry(i));
}

void writeReflow(const ParagraphBuffer& buffer, bool& atLineStart, Output& out)
{
    for (int i = 0; i <= buffer.last(); ++i) {
        std::string_view entry = buffer.entry(i);
        if (entry.empty()) {
            out.text(atLineStart ? " \n" : " \n \n");
            atLineStart = true;
        } else if (hasSixBlanks(entry)) {
            if (!atLineStart)
                out.text(" \n");
            out.text(entry);
            out.markRowOpen();
            atLineStart = false;
        } else if (entry.size() > kReflowJoinLength && i != buffer.last()) {
            endOpenRow(out);
            out.text(entry);
            out.text(" ");
            atLineStart = false;
        } else {
            endOpenRow(out);
            out.text(entry);
            out.text(" \n");
            atLineStart = true;
        }
    }
}

// Walks the entries with a current text and a carry (what is left of a
// broken text, to be run on into the next entry). A width below 2 counts as
// 2, so every piece holds at least one character and the walk always ends.
// The current text is the tail of one work text from `start` on, so
// breaking off a piece moves no characters. The work text holds a carry, a
// blank and an entry, all made of the buffer's entries, so it never needs
// more room than the whole buffer.
void writeRewrapped(const ParagraphBuffer& buffer, int lineWidth, Output& out)
{
    const size_t width = static_cast<size_t>(std::max(lineWidth - 1, 1));
    const int last = buffer.last();
    int i = 0;
    struct WorkText {
        char bytes[ParagraphBuffer::kEntries * (ParagraphBuffer::kEntryCapacity + 1)];
        size_t length = 0;
        size_t size() const { return length; }
        const char* data() const { return bytes; }
        void assign(std::string_view s)
        {
            copyShort(bytes, s.data(), s.size());
            length = s.size();
        }
        void append(std::string_view s)
        {
            copyShort(bytes + length, s.data(), s.size());
            length += s.size();
        }
        void erase(size_t count)  // the first `count` characters
        {
            std::memmove(bytes, bytes + count, length - count);
            length -= count;
        }
    } text;
    size_t start = 0;
    auto current = [&] { return std::string_view(text.data() + start, text.size() - start); };
    bool currentFromEmptyEntry = false;
    bool tabular = false;

    // With no carry: each empty entry is an empty line, and the next
    // non-empty entry becomes the current text. False when none is left.
    auto takeNextNonEmpty = [&]() {
        for (; i <= last && buffer.entry(i).empty(); ++i)
            out.line({});
        if (i > last)
            return false;
        text.assign(buffer.entry(i));
        start = 0;
        currentFromEmptyEntry = false;
        return true;
    };

    // The first entry is taken as the moves below take one with no carry,
    // so an empty buffer gives one empty line.
    if (!takeNextNonEmpty())
        return;
    for (;;) {
        if (text.size() - start <= width) {
            out.line(current());
            if (currentFromEmptyEntry)
                out.line({});
            ++i;
            if (!takeNextNonEmpty())
                return;
            continue;
        }
        while (text.size() - start > width) {
            std::string_view rest = current();
            size_t blank = lastBreakingBlank(rest, width);
            size_t pieceLength = blank == std::string_view::npos ? width : blank;
            size_t restStart = blank == std::string_view::npos ? width : blank + 1;
            out.line(rest.substr(0, pieceLength));
            size_t beyondPiece = rest.size() - std::min(rest.size(), pieceLength + 1);
            if (!tabular && beyondPiece < width && hasSixBlanks(rest))
                tabular = true;
            start += restStart;
        }
        // What remains is the carry.
        ++i;
        if (i > last) {
            out.line(current());
            return;
        }
        if (tabular) {
            out.line(current());
            tabular = false;
            if (!takeNextNonEmpty())
                return;
            continue;
        }
        text.erase(start);
        start = 0;
        if (buffer.entry(i).empty()) {
            currentFromEmptyEntry = true;
            continue;
        }
        text.append(" ");
        text.append(buffer.entry(i));
        currentFromEmptyEntry = false;
    }
}

void writeOut(ParagraphBuffer& buffer, const Settings& settings, bool& atLineStart, Output& out)
{
    switch (settings.layout) {
    case Layout::OneLinePerLine: writeOneLinePerLine(buffer, out); break;
    case Layout::Rewrapped: writeRewrapped(buffer, settings.lineWidth, out); break;
    case Layout::Reflow: writeReflow(buffer, atLineStart, out); break;
    }
    buffer.reset();
}

}  // namespace formatter
