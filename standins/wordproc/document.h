// A word processor's document: its text, the cursor and the edits a person
// or a macro makes at the cursor. Paragraphs end in CR LF, however the text
// that arrives ends its lines (a pasted screen, typed Enter keys, a macro's
// "\n"), so the text a macro reads back and the file it saves look alike.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace standin::wordproc {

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

    // Inserts at the cursor and leaves the cursor after the new text.
    // CR LF, CR and LF alike become CR LF; NUL characters are dropped.
    void insert(std::string_view text);
    void backspace();
    void deleteForward();

    void moveLeft();
    void moveRight();
    void moveLineStart();
    void moveLineEnd();
    void moveDocumentStart() { cursor_ = 0; }
    void moveDocumentEnd() { cursor_ = text_.size(); }

    // The paragraphs as shown, without their CR LF; one empty line for an
    // empty document.
    std::vector<std::string> lines() const;
    // Where the cursor is in lines(): line and column, from 0.
    std::pair<size_t, size_t> cursorPosition() const;

private:
    bool breakAt(size_t offset) const { return text_.compare(offset, 2, "\r\n") == 0; }

    std::string name_;
    std::string path_;
    std::string text_;
    size_t cursor_ = 0;
    bool modified_ = false;
};

// `text` with every line break (CR LF, CR, LF) as CR LF and NULs dropped.
std::string withParagraphMarks(std::string_view text);

}  // namespace standin::wordproc
