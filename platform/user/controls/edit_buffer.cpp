/*
 * Splits a text into display lines and carries out the edits on a buffer. Deleting goes through
 * replaceSelection, which is where the limit, the undo copy, the caret and the modified mark are
 * kept in step; setText and undo go round the limit. Layout is separate from the buffer: it stores
 * nothing, so its lines hold only until the text or the width changes.
 */
#include "platform/user/controls/edit_buffer.h"

#include <algorithm>

namespace platform::user {

namespace {

// Where a line starting at `start` that is too wide breaks: after the last
// blank that still fits (a blank just past the edge may hang there), else
// inside the word; at least one character per line.
size_t wrapPoint(std::string_view text, size_t start, size_t hardEnd, int wrapWidth, const MeasureText& measure)
{
    size_t fit = start;  // [start, fit) fits
    while (fit < hardEnd && measure(text.substr(start, fit + 1 - start)) <= wrapWidth)
        ++fit;
    // The search starts at the first character that did not fit, which is how a blank may hang
    // over the edge. With one pixel per character, "ab cde" in 5 pixels has fit = 5; the blank at
    // 2 is found and the line breaks at 3, giving "ab " and "cde".
    for (size_t i = fit + 1; i-- > start;)
        if (text[i] == ' ')
            return i + 1;
    // Advancing by at least one character keeps layoutLines from looping forever when even one is
    // too wide.
    return std::max(fit, start + 1);
}

}  // namespace

std::vector<EditLine> layoutLines(std::string_view text, int wrapWidth, const MeasureText& measure)
{
    std::vector<EditLine> lines;
    size_t pos = 0;
    for (;;) {
        size_t brk = text.find("\r\n", pos);
        size_t hardEnd = brk == std::string_view::npos ? text.size() : brk;
        // Wrap the hard line [pos, hardEnd) into display lines.
        size_t start = pos;
        // The body runs once even for an empty hard line, so blank lines in the text get an entry
        // too.
        do {
            size_t end = hardEnd;
            if (wrapWidth > 0 && measure && measure(text.substr(start, end - start)) > wrapWidth)
                end = wrapPoint(text, start, hardEnd, wrapWidth, measure);
            lines.push_back(EditLine{start, end - start});
            start = end;
        } while (start < hardEnd);
        if (brk == std::string_view::npos)
            break;
        pos = brk + 2;
        // A text ending in a line break has an empty last line for the caret: "a\r\n" gives {0, 1}
        // and {3, 0}.
        if (pos == text.size()) {
            lines.push_back(EditLine{pos, 0});
            break;
        }
    }
    if (lines.empty())
        lines.push_back(EditLine{0, 0});
    return lines;
}

size_t lineOfPosition(const std::vector<EditLine>& lines, size_t pos)
{
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        if (pos < lines[i + 1].start)
            return i;
    return lines.empty() ? 0 : lines.size() - 1;
}

void EditBuffer::setText(std::string_view text)
{
    text_.assign(text);
    anchor_ = caret_ = 0;
    // The undo copy belongs to the old text, so it is given up here.
    undoValid_ = false;
    modified_ = false;
}

std::string EditBuffer::selectedText() const
{
    return text_.substr(selectionStart(), selectionEnd() - selectionStart());
}

void EditBuffer::setSelection(size_t start, size_t end)
{
    anchor_ = clamp(start);
    caret_ = clamp(end);
}

void EditBuffer::moveCaret(size_t to, bool extend)
{
    caret_ = clamp(to);
    if (!extend)
        anchor_ = caret_;
}

void EditBuffer::rememberForUndo()
{
    undoText_ = text_;
    undoAnchor_ = anchor_;
    undoCaret_ = caret_;
    undoValid_ = true;
}

EditBuffer::Replaced EditBuffer::replaceSelection(std::string_view insert)
{
    Replaced r;
    size_t start = selectionStart();
    size_t end = selectionEnd();
    size_t remaining = text_.size() - (end - start);
    // The selected characters make room for new ones: limit 10, length 8 and 3 selected leave 5.
    // setText may have gone over the limit, and then the test gives 0 where the unsigned
    // subtraction would wrap.
    size_t room = limit_ > remaining ? limit_ - remaining : 0;
    if (insert.size() > room) {
        r.truncated = true;
        insert = insert.substr(0, room);
        // Never split a line break in two.
        if (!insert.empty() && insert.back() == '\r')
            insert.remove_suffix(1);
    }
    // Leaving before rememberForUndo keeps the earlier undo step when nothing would change.
    if (insert.empty() && start == end)
        return r;
    rememberForUndo();
    text_.replace(start, end - start, insert);
    anchor_ = caret_ = start + insert.size();
    modified_ = true;
    r.changed = true;
    return r;
}

bool EditBuffer::deleteBackward()
{
    if (hasSelection())
        return replaceSelection("").changed;
    if (caret_ == 0)
        return false;
    size_t from = caret_ - 1;
    if (from > 0 && text_[from] == '\n' && text_[from - 1] == '\r')
        --from;
    // Selecting the character first lets replaceSelection do the work. In "a\r\nb" with the caret
    // at 3, from becomes 1 and both characters of the break go.
    anchor_ = from;
    return replaceSelection("").changed;
}

bool EditBuffer::deleteForward()
{
    if (hasSelection())
        return replaceSelection("").changed;
    if (caret_ >= text_.size())
        return false;
    size_t to = caret_ + 1;
    if (text_[caret_] == '\r' && to < text_.size() && text_[to] == '\n')
        ++to;
    anchor_ = to;
    return replaceSelection("").changed;
}

bool EditBuffer::undo()
{
    if (!undoValid_)
        return false;
    std::string redoText = text_;
    size_t redoAnchor = anchor_, redoCaret = caret_;
    text_ = undoText_;
    // The text is restored first because clamp measures against it.
    anchor_ = clamp(undoAnchor_);
    caret_ = clamp(undoCaret_);
    // A second undo takes the change back again, as Win16's one-level undo does.
    undoText_ = std::move(redoText);
    undoAnchor_ = redoAnchor;
    undoCaret_ = redoCaret;
    modified_ = true;
    return true;
}

}  // namespace platform::user
