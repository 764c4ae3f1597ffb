// How a word processor's window shows a document and takes a person's
// hands on it: the lines from the top line on, the selection in the
// highlight colours, the caret as a thin bar, a vertical scroll bar
// control at the right edge, and the face (proportional, or a fixed-pitch
// face so that a pasted 80-column screen lines up). Keys move the cursor
// (with Shift they carry the selection), the mouse places it and drags a
// selection, the scroll bar moves the top line. Word, WordPerfect and
// Ami Pro share it; each program keeps its own commands (paste, save).
//
// Every member runs in the task that owns the window.
#pragma once

#include "standins/wordproc/document.h"

#include "platform/kernel/types.h"

#include <cstddef>

namespace standin::wordproc {

enum class Face { Proportional, FixedPitch };

class DocumentView {
public:
    // Makes the scroll bar as a child of `window` (the document's window).
    void attach(HWND window);
    HWND window() const { return window_; }

    Face face() const { return face_; }
    void setFace(Face face);

    // The handlers of the document window's messages; each answers whether
    // it changed the document or the view (the caller redraws).
    void paint(Document& doc);
    void onSize();
    bool onScroll(Document& doc, WORD code, int16_t thumb);
    // Cursor keys, Home/End (Ctrl: the document's ends), Page Up/Down,
    // Delete; false for a key the view does not take.
    bool onKey(Document& doc, BYTE vk, bool shift, bool ctrl);
    // Typed characters: text, Enter, Backspace, Tab; false for other
    // control characters.
    bool onCharacter(Document& doc, unsigned char c);
    void onButtonDown(Document& doc, int x, int y, bool shift);
    void onMouseMove(Document& doc, int x, int y);
    void onButtonUp();

    // Moves the top line so the cursor shows, and the scroll bar with it.
    void revealCursor(Document& doc);
    size_t topLine() const { return topLine_; }

private:
    struct Metrics {
        int lineHeight = 1;
        size_t visibleLines = 1;
    };
    Metrics metrics();
    size_t offsetAt(Document& doc, int x, int y);
    void updateScrollBar(const Document& doc);
    HGDIOBJ faceObject() const;

    HWND window_ = 0;
    HWND scrollBar_ = 0;
    Face face_ = Face::Proportional;
    size_t topLine_ = 0;
    bool dragging_ = false;
};

}  // namespace standin::wordproc
