// Win16 scroll bar functions: the range and position of a scroll bar
// control (SB_CTL) or of a window's own bars (SB_HORZ, SB_VERT). A scroll
// bar never moves itself: it tells its owner WM_HSCROLL/WM_VSCROLL (wParam
// the code, lParam the thumb position in the low word and the bar control
// in the high word) and the owner sets the new position.
#pragma once

#include "platform/user/controls/control_constants.h"
#include "platform/user/user_types.h"

// The previous position; 0 for an unknown window or bar.
int16_t SetScrollPos(HWND hwnd, int bar, int16_t position, BOOL redraw);
int16_t GetScrollPos(HWND hwnd, int bar);
void SetScrollRange(HWND hwnd, int bar, int16_t minimum, int16_t maximum, BOOL redraw);
void GetScrollRange(HWND hwnd, int bar, int16_t* minimum, int16_t* maximum);
void ShowScrollBar(HWND hwnd, int bar, BOOL show);
