// LoadString's copying rules over a parsed script, as a plain function.
#pragma once

#include <cstdint>

#include "platform/resources/resource_script.h"

// Copies string `id` into buf, cut to size-1 characters, and terminates it.
// Returns the number of characters copied; 0 when the string is missing (buf
// then holds "" if size > 0). With size <= 0 or no buffer nothing is written.
int loadStringInto(const ResourceScript& script, uint16_t id, char* buf, int size);
