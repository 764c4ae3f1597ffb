// The three layouts in which a paragraph buffer is written out.
//
// - One line per line (layout 1): each entry as a line.
// - Rewrapped (layout 2): the paragraph broken into lines of at most
//   lineWidth - 1 characters at the last blank that fits, a word longer than
//   that cut; text with six blanks in a row (a table) is not run on into the
//   next entry.
// - Reflow (any other layout): entries longer than 54 characters run on into
//   the next with one blank; every written line ends in a blank. Whether the
//   output stands at the start of a line is kept in the library's data
//   segment between calls, so the caller passes it in.
#pragma once

#include "formatter/output.h"
#include "formatter/paragraph_buffer.h"
#include "formatter/settings.h"

namespace formatter {

void writeOneLinePerLine(const ParagraphBuffer& buffer, Output& out);
void writeRewrapped(const ParagraphBuffer& buffer, int lineWidth, Output& out);
void writeReflow(const ParagraphBuffer& buffer, bool& atLineStart, Output& out);

// The buffer in the chosen layout; afterwards it holds one empty entry.
void writeOut(ParagraphBuffer& buffer, const Settings& settings, bool& atLineStart, Output& out);

}  // namespace formatter
