// The modal loops of SC_MOVE and SC_SIZE: a press on the caption drags the
// window, a press on a sizing border drags that edge (or corner), until
// the button is released; Esc puts the window back where it was. The
// window follows the mouse as it moves. Started from the system menu (no
// press), the arrow keys move or size by eight pixels and Enter ends.
// A maximised window neither moves nor sizes; only a window with a thick
// frame sizes. The loop holds the mouse capture while it runs.
#pragma once

#include "platform/user/user_types.h"

#include <optional>

namespace platform::user {

// `command` is SC_MOVE or SC_SIZE with the edge in its low bits (1 left,
// 2 right, 3 top, 4 top left, 5 top right, 6 bottom, 7 bottom left,
// 8 bottom right); `pressed` the screen point of the press, none from
// the keyboard.
void trackMoveSize(HWND window, WPARAM command, std::optional<POINT> pressed);

}  // namespace platform::user
