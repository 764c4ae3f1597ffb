// The picture of the whole screen a person sees: the desktop background,
// every visible top-level window as it last drew itself, bottom of the
// Z order first, the caret (inverted, in its blink), the open menus above them, and the cursor the platform
// set at the mouse position. Windows are not asked to paint: a window
// whose task is busy shows what it drew last, as on the real screen.
#pragma once

#include "platform/user/user_types.h"

#include <cstdint>
#include <string>

namespace platform {
class Machine;
}
namespace platform::gdi {
class Surface;
}

namespace platform::user {

// Draws the screen into `out` (kScreenWidth x kScreenHeight).
void composeScreen(Machine& machine, gdi::Surface& out, bool withCursor = true);

// Draws a system cursor by its name (UserSystem::cursorName; an unknown
// one is the arrow) with its hot spot at `at`.
void drawCursor(gdi::Surface& out, const std::string& name, POINT at);

// Pastes the open popups of `topLevel`'s menus onto a picture of that
// window whose top-left lies at `origin` on the screen.
void pasteOpenMenus(Machine& machine, HWND topLevel, gdi::Surface& picture, POINT origin);

}  // namespace platform::user
