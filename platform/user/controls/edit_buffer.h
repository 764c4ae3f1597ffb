// The text of an edit control with its selection, limit, undo and line
// layout, as a plain object the edit control (and a combo box's edit part)
// keeps. Positions are character offsets into the text; a line break in a
// multi-line text is "\r\n", as Win16 keeps it.
//
// Lines: a multi-line edit without horizontal scrolling wraps its lines at
// the control's width; the layout takes that width and a measure of text
// width, so the drawing layer's fonts can be used once they are there.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::user {

struct EditLine {
    size_t start = 0;   // offset of the line's first character
    size_t length = 0;  // without the line break
};

// Width in pixels of a run of text in the control's font.
using MeasureText = std::function<int(std::string_view)>;

// The lines of `text`: broken at "\r\n", and when wrapWidth > 0 also after
// the last blank that keeps a line within wrapWidth (or inside a word longer
// than the width). Never empty: an empty text has one empty line.
std::vector<EditLine> layoutLines(std::string_view text, int wrapWidth, const MeasureText& measure);

class EditBuffer {
public:
    // Windows 3.1's default limit for what the user may type.
    static constexpr size_t kDefaultLimit = 30000;
    // EM_LIMITTEXT 0: as much as the control's segment holds.
    static constexpr size_t kLargestLimit = 65535;

    const std::string& text() const { return text_; }
    size_t length() const { return text_.size(); }

    // Replaces the whole text (WM_SETTEXT: the limit does not apply); the
    // caret goes to the start, nothing selected.
    void setText(std::string_view text);

    size_t selectionStart() const { return std::min(anchor_, caret_); }
    size_t selectionEnd() const { return std::max(anchor_, caret_); }
    size_t caret() const { return caret_; }
    bool hasSelection() const { return anchor_ != caret_; }
    std::string selectedText() const;
    // Positions beyond the text are clamped; the caret ends at `end`.
    void setSelection(size_t start, size_t end);
    void selectAll() { setSelection(0, text_.size()); }
    // Moves the caret; with `extend` the anchor stays (Shift held).
    void moveCaret(size_t to, bool extend);

    size_t limit() const { return limit_; }
    void setLimit(size_t limit) { limit_ = limit == 0 ? kLargestLimit : limit; }

    struct Replaced {
        bool changed = false;
        bool truncated = false;  // the limit cut the inserted text
    };
    // Replaces the selection with `insert`, cut to what the limit leaves
    // room for; the caret ends after the inserted text.
    Replaced replaceSelection(std::string_view insert);
    // Backspace and Delete: the selection, or one character (a whole
    // "\r\n" line break) before or after the caret.
    bool deleteBackward();
    bool deleteForward();

    bool modified() const { return modified_; }
    void setModified(bool on) { modified_ = on; }

    bool canUndo() const { return undoValid_; }
    bool undo();
    void emptyUndo() { undoValid_ = false; }

private:
    void rememberForUndo();
    size_t clamp(size_t pos) const { return pos > text_.size() ? text_.size() : pos; }

    std::string text_;
    size_t anchor_ = 0;
    size_t caret_ = 0;
    size_t limit_ = kDefaultLimit;
    bool modified_ = false;
    bool undoValid_ = false;
    std::string undoText_;
    size_t undoAnchor_ = 0;
    size_t undoCaret_ = 0;
};

// The line holding `pos` among `lines` (the last line for a position past
// the end).
size_t lineOfPosition(const std::vector<EditLine>& lines, size_t pos);

}  // namespace platform::user
