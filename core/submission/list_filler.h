// The list filler: a list box or combo box showing the entries of one
// section of a settings file (the favourite sources, the source
// catalogue's sections).
//
// The entry rules are the favourite sources' (favourite_sources.h): a key
// is shown by its name, an old "File" and digits key by its value, and the
// first "@" after the start becomes a tab. A sorted control orders the
// entries itself; any other shows them in the section's key order.
#pragma once

#include "platform/kernel/types.h"

namespace core {

// Pixels added to the width of an entry's description column, so the
// horizontal scroll extent leaves room for the source column before it.
inline constexpr int kDescriptionColumnAllowance = 100;

// Empties the control, then adds the entries of `section` of `file`; the
// first entry is selected, and a list box's horizontal scroll extent
// becomes the widest entry. False only when the control is neither a list
// box nor a combo box, or when the key names cannot be given memory (the
// control then stays empty).
bool fillListFromSection(HWND control, const char* section, const char* file);

}  // namespace core
