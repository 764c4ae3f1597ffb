// The request text a caller hands to QUIRADIALOG, made fit for the research
// dialog: a selection copied out of a document often ends in punctuation and
// a line break, may be longer than the service takes, or may hold control
// characters the research client cannot type.
#pragma once

#include "platform/kernel/types.h"

namespace core {

// The longest request kept, in characters.
inline constexpr int kMaxRequestLength = 255;

enum class RequestOutcome {
    Kept,              // normalised in place (possibly to an empty text)
    NoneSelected,      // no text or an empty one: string 112 takes its place
    InvalidSelection,  // control characters left: string 113 takes its place
};

// Normalises the text in place: a text of 256 characters or more is cut to
// 255; every line feed becomes a blank and every carriage return goes; then
// trailing commas, full stops, semicolons, colons and blanks go one by one.
// A text that still holds a bell, tab, vertical tab or form feed is not
// usable; otherwise it is converted to upper case (ANSI rules). A null or
// empty text is left alone. The text only ever gets shorter.
RequestOutcome normaliseRequestText(char* text);

// The string resource that replaces the text for an outcome (0 for Kept).
UINT replacementStringId(RequestOutcome outcome);

}  // namespace core
