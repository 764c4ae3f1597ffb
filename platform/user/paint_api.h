// Win16 window painting: device contexts on windows, the paint cycle, and
// the rectangle helpers.
//
// Each top-level window keeps its own surface, the size of its window, and
// its children draw into it at their place; so a window's picture (for a
// snapshot) does not depend on what overlaps it on the screen. A DC on a
// window touches only its client area (GetWindowDC: the whole window),
// clipped by its ancestors' client areas; BeginPaint narrows it to the part
// that needs painting and erases the background first (WM_ERASEBKGND).
// GetDC(0) draws on a screen surface of its own.
#pragma once

#include "platform/user/user_types.h"

#include <memory>

namespace platform::gdi {
class Surface;
}

HDC GetDC(HWND hwnd);
HDC GetWindowDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC hdc);  // 1 when released
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
void EndPaint(HWND hwnd, const PAINTSTRUCT* ps);

void SetRect(RECT* r, int left, int top, int right, int bottom);
void SetRectEmpty(RECT* r);
void CopyRect(RECT* to, const RECT* from);
void InflateRect(RECT* r, int dx, int dy);
void OffsetRect(RECT* r, int dx, int dy);
BOOL IntersectRect(RECT* out, const RECT* a, const RECT* b);
BOOL UnionRect(RECT* out, const RECT* a, const RECT* b);
BOOL EqualRect(const RECT* a, const RECT* b);
BOOL IsRectEmpty(const RECT* r);
BOOL PtInRect(const RECT* r, POINT p);

namespace platform::user {
// Paints the window and everything visible inside it now (frame, then
// client areas, parents before children) and returns its top-level
// window's surface; null for a window that does not exist.
std::shared_ptr<const gdi::Surface> snapshotWindow(HWND hwnd);
// Draws the Windows 3.1 frame of a window: border, caption with its title,
// system-menu, minimise and maximise boxes. DefWindowProc's WM_NCPAINT.
void paintFrame(HWND hwnd, bool active);
}  // namespace platform::user
