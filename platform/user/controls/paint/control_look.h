// What every control's painting shares: the look it is painted in, the
// colours its parent chooses (WM_CTLCOLOR), its font, and the bevels and
// frames of the Windows 3.1 and three-dimensional looks.
//
// The three-dimensional look is given to a window by the CTL3DV2 library
// when it subclasses a dialog and its controls; it marks them here, so the
// painting of the window layer knows without depending on the library.
#pragma once

#include "platform/user/user_types.h"

namespace platform::user {

// WM_CTLCOLOR's control kinds (the high word of its lParam).
constexpr WORD CTLCOLOR_MSGBOX = 0;
constexpr WORD CTLCOLOR_EDIT = 1;
constexpr WORD CTLCOLOR_LISTBOX = 2;
constexpr WORD CTLCOLOR_BTN = 3;
constexpr WORD CTLCOLOR_DLG = 4;
constexpr WORD CTLCOLOR_SCROLLBAR = 5;
constexpr WORD CTLCOLOR_STATIC = 6;

void markThreeDimensional(HWND hwnd, bool threeDimensional);
bool isThreeDimensional(HWND hwnd);

// WM_PAINT of a control: BeginPaint, the control's paint, EndPaint.
void paintInPaintCycle(HWND hwnd, void (*paint)(HWND, HDC));

// The DC made ready for the control's text: the parent's WM_CTLCOLOR
// answer (the parent may set the text and background colours; without an
// answer the window colours) and the brush for the control's background.
HBRUSH prepareColors(HWND control, HDC hdc, WORD kind);
// Selects the control's font (WM_GETFONT, else the system font); answers
// the font that was selected before.
HGDIOBJ selectControlFont(HWND control, HDC hdc);
// Disabled controls write in COLOR_GRAYTEXT.
void useGrayTextWhenDisabled(HWND control, HDC hdc);

RECT rectOf(int left, int top, int right, int bottom);
void fillWithSystemColor(HDC hdc, const RECT& r, int colorIndex);
// A one-pixel frame, its top and left in one system colour, its bottom and
// right in another.
void bevel(HDC hdc, const RECT& r, int topLeftColor, int bottomRightColor);
// The three-dimensional sunken frame of two pixels: shadow and highlight
// outside, window frame and button face inside.
void sunkenFrame(HDC hdc, const RECT& r);
// The WS_BORDER frame the window layer drew round an edit or list, made
// sunken: its outer pixel on the border, its inner one on the client's
// edge (beside a WS_VSCROLL bar when it is shown, which keeps its own frame).
void sunkenWindowBorder(HWND hwnd, bool barShown);
// A raised button face: black frame (corners left out when rounded), a
// highlight of `depth` pixels at the top and left and a shadow at the
// bottom and right; pressed, the shadow runs along the top and left only.
void buttonFace(HDC hdc, const RECT& r, bool pressed, bool roundedCorners, int depth);
// A filled triangle pointing up, down, left or right with its centre at x, y.
enum class Direction { Up, Down, Left, Right };
void arrowGlyph(HDC hdc, int x, int y, int size, Direction direction, int colorIndex);

}  // namespace platform::user
