// Finding a top-level window by the beginning of its title, the way the
// library looks for its callers' windows and for the research client.
#pragma once

#include "platform/kernel/types.h"

namespace core {

// The title pattern is used up to 299 characters. A leading "*" is dropped
// and makes the pattern match anywhere in a title; otherwise it must match
// at the start. A trailing "*" is dropped. Titles (read up to 299
// characters) are compared without regard to case, in the platform's order
// of top-level windows; the first match wins. 0 when none matches.
HWND findWindowByTitle(const char* pattern);

}  // namespace core
