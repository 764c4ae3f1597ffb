// Pictures that leave the machine (a script's Screenshot, --shots, the
// desktop picture): drawn with the machine's secrets (logon IDs) in
// asterisks, while the live windows keep drawing the text as typed.
#pragma once

#include "platform/gdi/surface.h"
#include "platform/kernel/types.h"

#include <memory>

namespace platform {
class Machine;
}

namespace platform::user {

// snapshotWindow with the secrets masked; a copy the window does not share.
std::shared_ptr<const gdi::Surface> maskedPictureOfWindow(HWND hwnd);
// composeScreen with the secrets masked in every visible window.
void composeMaskedScreen(Machine& machine, gdi::Surface& out, bool withCursor = true);

}  // namespace platform::user
