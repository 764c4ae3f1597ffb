// A word processor's document: its text, the cursor, the selection and the
// edits a person or a macro makes at the cursor. Paragraphs end in CR LF, however the text
// that arrives ends its lines (a pasted screen, typed Enter keys, a macro's
// "\n"), so the text a macro reads back and the file it saves look alike.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace standin::wordproc {

// Whether a cursor move carries the selection with it (Shift held, a mouse
// drag) or drops it.
enum class Selecting { No, Yes };

class Document {
public:
    explicit Document(std::string name) : name_(std::move(name)) {}

    // "Document1" until it is saved, then the file's name ("REPORT.DOC").
    const std::string& name() const { return name_; }
    void rename(std::string name) { name_ = std::move(name); }

    // The DOS path it was last saved to; empty until then.
    const std::string& path() const { return path_; }
    void setPath(std::string path) { path_ = std::move(path); }

    const std::string& text() const { return text_; }
    // An offset into text(), never inside a CR LF pair.
    size_t cursor() const { return cursor_; }
    bool modified() const { return modified_; }
    void markSaved() { modified_ = false; }

    // The selection runs from the anchor to the cursor, whichever comes
    // first; empty when the two meet.
    size_t selectionStart() const { return std::min(anchor_, cursor_); }
    size_t selectionEnd() const { return std::max(anchor_, cursor_); }
    bool hasSelection() const { return anchor_ != cursor_; }
    std::string selectedText() const { return text_.substr(selectionStart(), selectionEnd() - selectionStart()); }
    void selectAll();
    // Puts the cursor at `offset` (moved off the middle of a paragraph
    // mark, kept within the text), carrying the selection or not.
    void placeCursor(size_t offset, Selecting selecting = Selecting::No);
    // Takes the selected text out; false when nothing was selected.
    bool deleteSelection();

    // Inserts at the cursor, in place of the selection, and leaves the
    // cursor after the new text. CR LF, CR and LF alike become CR LF; NUL
    // characters are dropped.
    void insert(std::string_view text);
    // Each removes the selection when there is one.
    void backspace();
    void deleteForward();

    void moveLeft(Selecting selecting = Selecting::No);
    void moveRight(Selecting selecting = Selecting::No);
    void moveUp(Selecting selecting = Selecting::No);
    void moveDown(Selecting selecting = Selecting::No);
    void moveLineStart(Selecting selecting = Selecting::No);
    void moveLineEnd(Selecting selecting = Selecting::No);
    void moveDocumentStart(Selecting selecting = Selecting::No) { placeCursor(0, selecting); }
    void moveDocumentEnd(Selecting selecting = Selecting::No) { placeCursor(text_.size(), selecting); }

    // The paragraphs as shown, without their CR LF; one empty line for an
    // empty document.
    std::vector<std::string> lines() const;
    // Where the cursor is in lines(): line and column, from 0.
    std::pair<size_t, size_t> cursorPosition() const { return positionOf(cursor_); }
    // Line and column of an offset, and back (a column past the line's end
    // is its end, a line past the last is the last).
    std::pair<size_t, size_t> positionOf(size_t offset) const;
    size_t offsetOf(size_t line, size_t column) const;

private:
    bool breakAt(size_t offset) const { return text_.compare(offset, 2, "\r\n") == 0; }

    std::string name_;
    std::string path_;
    std::string text_;
    size_t cursor_ = 0;
    size_t anchor_ = 0;
    bool modified_ = false;
};

// `text` with every line break (CR LF, CR, LF) as CR LF and NULs dropped.
std::string withParagraphMarks(std::string_view text);

}  // namespace standin::wordproc
