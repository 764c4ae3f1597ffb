#include "formatter/layout_writers.h"

#include "formatter/markers.h"

#include <algorithm>
#include <string>

namespace formatter {

namespace {

constexpr size_t kReflowJoinLength = 54;  // longer entries run on into the next

// The index of the last blank at a column from 2 to `width`, or npos.
size_t lastBreakingBlank(const std::string& text, size_t width)
{
    for (size_t i = std::min(width, text.size()); i-- > 1;)
        if (text[i] == ' ')
            return i;
    return std::string::npos;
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
            atLineStart = false;
        } else if (entry.size() > kReflowJoinLength && i != buffer.last()) {
            out.text(entry);
            out.text(" ");
            atLineStart = false;
        } else {
            out.text(entry);
            out.text(" \n");
            atLineStart = true;
        }
    }
}

// Walks the entries with a current text and a carry (what is left of a
// broken text, to be run on into the next entry). A width below 2 counts as
// 2, so every piece holds at least one character and the walk always ends.
void writeRewrapped(const ParagraphBuffer& buffer, int lineWidth, Output& out)
{
    const size_t width = static_cast<size_t>(std::max(lineWidth - 1, 1));
    const int last = buffer.last();
    int i = 0;
    std::string current;
    bool currentFromEmptyEntry = false;
    bool tabular = false;

    // With no carry: each empty entry is an empty line, and the next
    // non-empty entry becomes the current text. False when none is left.
    auto takeNextNonEmpty = [&]() {
        for (; i <= last && buffer.entry(i).empty(); ++i)
            out.line("");
        if (i > last)
            return false;
        current.assign(buffer.entry(i));
        currentFromEmptyEntry = false;
        return true;
    };

    // The first entry is taken as the moves below take one with no carry,
    // so an empty buffer gives one empty line.
    if (!takeNextNonEmpty())
        return;
    for (;;) {
        if (current.size() <= width) {
            out.line(current);
            if (currentFromEmptyEntry)
                out.line("");
            ++i;
            if (!takeNextNonEmpty())
                return;
            continue;
        }
        while (current.size() > width) {
            size_t blank = lastBreakingBlank(current, width);
            size_t pieceLength = blank == std::string::npos ? width : blank;
            size_t restStart = blank == std::string::npos ? width : blank + 1;
            out.line(std::string_view(current).substr(0, pieceLength));
            size_t beyondPiece = current.size() - std::min(current.size(), pieceLength + 1);
            if (beyondPiece < width && hasSixBlanks(current))
                tabular = true;
            current.erase(0, restStart);
        }
        std::string carry = std::move(current);
        ++i;
        if (i > last) {
            out.line(carry);
            return;
        }
        if (tabular) {
            out.line(carry);
            tabular = false;
            if (!takeNextNonEmpty())
                return;
            continue;
        }
        if (buffer.entry(i).empty()) {
            current = std::move(carry);
            currentFromEmptyEntry = true;
            continue;
        }
        current = carry + " ";
        current += buffer.entry(i);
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
