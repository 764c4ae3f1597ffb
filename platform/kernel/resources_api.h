// Resources of a module, read from its resource script (parsed on first use
// and kept while the module is loaded).
#pragma once

#include "platform/kernel/types.h"

struct ResourceScript;

// Copies string `id` of the module, cut to size-1 characters; returns the
// number of characters copied, 0 when the module has no such string.
int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int size);

namespace platform {
// The resource script of the module behind an instance or module handle, or
// null when it has none. A script that does not parse is a defect of the
// module and throws ResourceError naming its file and line.
const ResourceScript* resourceScriptOf(HINSTANCE instance);
}  // namespace platform
