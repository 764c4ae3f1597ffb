// How profile reads hand their answer to a caller's buffer, by the Win16
// rules. Every form leaves the buffer untouched when size is 0 or less.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/types.h"

namespace platform::profile {

// Copies the text, cut to size-1 characters, and a terminator; returns the
// number of characters copied.
int copyTextToBuffer(std::string_view text, LPSTR buffer, int size);

// Each name with its terminator, then one final terminator; returns the length
// without the final one. When the list does not fit, the last name that fits
// is cut, the buffer still ends in two terminators and the result is size-2.
int copyNameListToBuffer(const std::vector<std::string>& names, LPSTR buffer, int size);

// A default handed back where a list was asked for: the text with a second
// terminator when there is room, so a caller walking the list stops.
int copyDefaultAsListToBuffer(std::string_view text, LPSTR buffer, int size);

}  // namespace platform::profile
