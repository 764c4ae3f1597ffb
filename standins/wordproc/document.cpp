/*
 * Edits a text at a cursor while treating each CR LF as one character. Text comes in through
 * insert(), which turns every line break into CR LF, so text_ holds no lone CR or LF. The deletes
 * and moves rely on this: they step two bytes over a break and one over anything else, which keeps
 * the cursor out of the middle of a pair.
 */
#include "standins/wordproc/document.h"

namespace standin::wordproc {

std::string withParagraphMarks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') {
            // Skips the LF of a pair so that it does not count as a second break: "a\r\nb\rc"
            // becomes "a\r\nb\r\nc".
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

void Document::insert(std::string_view text)
{
    std::string marked = withParagraphMarks(text);
    // Empty text, or text of NULs alone, does not mark the document modified.
    if (marked.empty())
        return;
    text_.insert(cursor_, marked);
    cursor_ += marked.size();
    modified_ = true;
}

void Document::backspace()
{
    if (cursor_ == 0)
        return;
    size_t width = cursor_ >= 2 && breakAt(cursor_ - 2) ? 2 : 1;
    cursor_ -= width;
    text_.erase(cursor_, width);
    modified_ = true;
}

void Document::deleteForward()
{
    if (cursor_ >= text_.size())
        return;
    text_.erase(cursor_, breakAt(cursor_) ? 2 : 1);
    modified_ = true;
}

void Document::moveLeft()
{
    if (cursor_ > 0)
        cursor_ -= cursor_ >= 2 && breakAt(cursor_ - 2) ? 2 : 1;
}

void Document::moveRight()
{
    if (cursor_ < text_.size())
        cursor_ += breakAt(cursor_) ? 2 : 1;
}

void Document::moveLineStart()
{
    // The last paragraph mark that ends at or before the cursor.
    size_t mark = cursor_ < 2 ? std::string::npos : text_.rfind("\r\n", cursor_ - 2);
    // In "ab\r\ncd" with the cursor at 5, the search starts at 3, finds the mark at 2 and gives 4,
    // the offset of "c".
    cursor_ = mark == std::string::npos ? 0 : mark + 2;
}

void Document::moveLineEnd()
{
    size_t mark = text_.find("\r\n", cursor_);
    cursor_ = mark == std::string::npos ? text_.size() : mark;
}

std::vector<std::string> Document::lines() const
{
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t mark = text_.find("\r\n", start);
        if (mark == std::string::npos) {
            // The text after the last mark counts as a line even when empty: "a\r\n" gives "a" and
            // "".
            out.push_back(text_.substr(start));
            return out;
        }
        out.push_back(text_.substr(start, mark - start));
        start = mark + 2;
    }
}

std::pair<size_t, size_t> Document::cursorPosition() const
{
    size_t line = 0, start = 0;
    for (size_t mark = text_.find("\r\n"); mark != std::string::npos && mark < cursor_;
         mark = text_.find("\r\n", start)) {
        ++line;
        start = mark + 2;
    }
    return {line, cursor_ - start};
}

}  // namespace standin::wordproc
