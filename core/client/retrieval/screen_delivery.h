// One screen of the current document, read line by line from the research
// client, its frame lines left out, handed to the caller on the clipboard.
#pragma once

#include "core/session/library_state.h"

namespace core {

// The screen buffer: 24 lines of up to 81 characters, each followed by a
// carriage return and line feed.
inline constexpr int kScreenBlockBytes = 1992;

// Reads the screen, builds its text and puts it on the clipboard (which
// then owns the block); counts the screen as delivered and marks the end
// of the document. False on a missing line, a failed running-header check
// or no memory ("Out of memory." shown).
bool readAndDeliverScreen(LibraryState& state, SessionRecord& session);

// The screen's text as it grows: runs of empty lines become one, and a line
// holding the document's end text ends the document instead of being added.
class ScreenText {
public:
    ScreenText(char* buffer, int size) : text_(buffer), size_(size) { text_[0] = '\0'; }

    // `line` has no trailing blanks. True when it held the end text.
    bool add(const char* line, const char* endText);
    // An empty screen is delivered as one blank line.
    void finish();
    // Leaves out the first line; false when the text has no line break.
    bool removeFirstLine();
    const char* text() const { return text_; }

private:
    char* text_;
    int size_;
    bool lastWasEmpty_ = false;
};

// The screen's text without handing it anywhere (readAndDeliverScreen's
// first half): false on a missing line or a failed running-header check.
bool readScreenText(LibraryState& state, SessionRecord& session, ScreenText& text);
// The screen has been delivered: counted, and the document's end marked
// when it was the last.
void markScreenDelivered(ServiceFlow& flow);

}  // namespace core
