/*
 * Edits a text held as one string in which each line break is the pair CR LF. Inserted text is
 * first brought into that form, and cursor moves go through placeCursor, which keeps the cursor
 * from splitting a pair. The selection lies between anchor and cursor, and is empty when they are
 * equal. Up and down convert between offsets and line and column pairs by scanning the text from
 * its start.
 */
#include "standins/wordproc/document.h"

namespace standin::wordproc {

// CR LF, a lone CR and a lone LF each become one CR LF, and NUL characters are dropped:
// "a\nb\r\rc" becomes "a\r\nb\r\n\r\nc".
std::string withParagraphMarks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out += "\r\n";
        } else if (c == '\n') {
            out += "\r\n";
        } else if (c != '\0') {
            out += c;
        }
    }
    return out;
}

void Document::selectAll()
{
    anchor_ = 0;
    cursor_ = text_.size();
}

void Document::placeCursor(size_t offset, Selecting selecting)
{
    offset = std::min(offset, text_.size());
    if (offset > 0 && breakAt(offset - 1))
        --offset;  // never between CR and LF
    cursor_ = offset;
    // When selecting, the anchor stays behind, and the selection stretches from it to the new
    // cursor.
    if (selecting == Selecting::No)
        anchor_ = cursor_;
}

bool Document::deleteSelection()
{
    if (!hasSelection())
        return false;
    size_t start = selectionStart();
    text_.erase(start, selectionEnd() - start);
    cursor_ = anchor_ = start;
    modified_ = true;
    return true;
}

void Document::insert(std::string_view text)
{
    std::string marked = withParagraphMarks(text);
    // The selection goes even when there is nothing to insert, so inserting an empty text over a
    // selection deletes it.
    deleteSelection();
    if (marked.empty())
        return;
    text_.insert(cursor_, marked);
    cursor_ += marked.size();
    anchor_ = cursor_;
    modified_ = true;
}

void Document::backspace()
{
    // With a selection, deleting it is the whole effect; no further character is removed.
    if (deleteSelection() || cursor_ == 0)
        return;
    // A line break is removed as a pair, since taking only its LF would leave a lone CR that the
    // line searches do not find.
    size_t width = cursor_ >= 2 && breakAt(cursor_ - 2) ? 2 : 1;
    cursor_ -= width;
    anchor_ = cursor_;
    text_.erase(cursor_, width);
    modified_ = true;
}

void Document::deleteForward()
{
    if (deleteSelection() || cursor_ >= text_.size())
        return;
    text_.erase(cursor_, breakAt(cursor_) ? 2 : 1);
    modified_ = true;
}

void Document::moveLeft(Selecting selecting)
{
    // Left or Right alone over a selection lands at that end of it.
    if (selecting == Selecting::No && hasSelection()) {
        placeCursor(selectionStart());
        return;
    }
    if (cursor_ > 0)
        placeCursor(cursor_ - (cursor_ >= 2 && breakAt(cursor_ - 2) ? 2 : 1), selecting);
    else
        placeCursor(0, selecting);
}

void Document::moveRight(Selecting selecting)
{
    if (selecting == Selecting::No && hasSelection()) {
        placeCursor(selectionEnd());
        return;
    }
    placeCursor(cursor_ < text_.size() ? cursor_ + (breakAt(cursor_) ? 2 : 1) : cursor_, selecting);
}

// The column is taken afresh from the cursor on each move, so after passing a shorter line the
// cursor keeps that line's smaller column.
void Document::moveUp(Selecting selecting)
{
    auto [line, column] = cursorPosition();
    placeCursor(line == 0 ? 0 : offsetOf(line - 1, column), selecting);
}

void Document::moveDown(Selecting selecting)
{
    auto [line, column] = cursorPosition();
    size_t last = positionOf(text_.size()).first;
    placeCursor(line >= last ? text_.size() : offsetOf(line + 1, column), selecting);
}

// In "a\r\nb" with the cursor at 4, the search backwards from 2 finds the mark at 1 and the cursor
// goes to 3. From 3 it finds the same mark and stays.
void Document::moveLineStart(Selecting selecting)
{
    // The last paragraph mark that ends at or before the cursor.
    size_t mark = cursor_ < 2 ? std::string::npos : text_.rfind("\r\n", cursor_ - 2);
    placeCursor(mark == std::string::npos ? 0 : mark + 2, selecting);
}

void Document::moveLineEnd(Selecting selecting)
{
    size_t mark = text_.find("\r\n", cursor_);
    placeCursor(mark == std::string::npos ? text_.size() : mark, selecting);
}

// There is one more line than there are marks: an empty text gives one empty line, and "a\r\n"
// gives "a" and "".
std::vector<std::string> Document::lines() const
{
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t mark = text_.find("\r\n", start);
        if (mark == std::string::npos) {
            out.push_back(text_.substr(start));
            return out;
        }
        out.push_back(text_.substr(start, mark - start));
        start = mark + 2;
    }
}

std::pair<size_t, size_t> Document::positionOf(size_t offset) const
{
    offset = std::min(offset, text_.size());
    size_t line = 0, start = 0;
    for (size_t mark = text_.find("\r\n"); mark != std::string::npos && mark < offset;
         mark = text_.find("\r\n", start)) {
        ++line;
        start = mark + 2;
    }
    return {line, offset - start};
}

size_t Document::offsetOf(size_t line, size_t column) const
{
    size_t start = 0;
    for (size_t i = 0; i < line; ++i) {
        size_t mark = text_.find("\r\n", start);
        if (mark == std::string::npos)
            break;
        start = mark + 2;
    }
    size_t end = text_.find("\r\n", start);
    if (end == std::string::npos)
        end = text_.size();
    return std::min(start + column, end);
}

}  // namespace standin::wordproc
