// The painting of the standard controls, one per control, each reading the
// control's state through its messages. A control's WM_PAINT calls its
// paint inside BeginPaint and EndPaint; snapshots send WM_PAINT, so the
// screen and a snapshot show the same.
#pragma once

#include "platform/user/user_types.h"

namespace platform::user {

void paintButton(HWND hwnd, HDC hdc);
void paintStatic(HWND hwnd, HDC hdc);
void paintEdit(HWND hwnd, HDC hdc);
void paintListBox(HWND hwnd, HDC hdc);
void paintComboBox(HWND hwnd, HDC hdc);
void paintScrollBar(HWND hwnd, HDC hdc);

// A scroll bar's shape in `r`: arrows at both ends, the shaft, and the
// thumb at `position` of minimum..maximum; no thumb and grey arrows when
// the range is empty. Scroll bar controls and the bars of list boxes and
// edits draw with it.
void paintScrollBarShape(HDC hdc, const RECT& r, bool vertical, int minimum, int maximum, int position);
// The vertical bar of a control with WS_VSCROLL, in its frame beside the
// client area. With `hideWhenUnneeded` (a list box whose entries all fit,
// without LBS_DISABLENOSCROLL) the bar's place is painted as part of the
// list instead: its background and the border round it. True when the bar
// was shown.
bool paintOwnVerticalBar(HWND hwnd, int minimum, int maximum, int position, HBRUSH hideWhenUnneeded = 0);

}  // namespace platform::user
