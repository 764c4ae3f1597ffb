// The caret: one for the whole machine, owned by a window (the one with
// the focus, by custom). CreateCaret makes it hidden; each HideCaret needs
// a ShowCaret before it shows again. It blinks on virtual time (every
// GetCaretBlinkTime() milliseconds it shows, then not), drawn by the
// screen image as an inverted bar over its window; a window's own picture
// never holds it. A caret whose window went is gone too.
#pragma once

#include "platform/user/user_types.h"

namespace platform {
class Machine;
}

// `bitmap` is ignored but for (HBITMAP)1, a gray caret (drawn as the plain one).
void CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height);
void DestroyCaret();
void HideCaret(HWND hwnd);
void ShowCaret(HWND hwnd);
void SetCaretPos(int x, int y);  // in the owner's client coordinates
void GetCaretPos(POINT* point);
void SetCaretBlinkTime(UINT ms);
UINT GetCaretBlinkTime();

namespace platform::user {
// Where the caret shows on the screen now, if it does (owner visible, not
// hidden, and in the on half of its blink).
bool caretShownAt(Machine& machine, RECT& screen);
}  // namespace platform::user
