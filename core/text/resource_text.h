// The core library's string resources as texts to compare and to fill.
#pragma once

#include "platform/kernel/types.h"

namespace core {

// True when the text equals string resource `id` of the module, without
// regard to case (ANSI rules). A missing resource equals no text.
bool equalsResourceText(HINSTANCE module, const char* text, UINT id);

}  // namespace core
