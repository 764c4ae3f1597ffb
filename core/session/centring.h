// Centring a window over another, as the library's dialogs do when they
// open.
#pragma once

#include "platform/kernel/types.h"

namespace core {

// Centres `window` over `over` (the desktop when `over` is 0), never placing
// its left or top edge below 0. Nothing happens when either handle is not a
// window.
void centreWindow(HWND window, HWND over);

}  // namespace core
