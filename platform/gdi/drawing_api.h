// Win16 drawing functions: lines, rectangles, pixels and blits. FillRect,
// FrameRect, InvertRect and DrawFocusRect are USER functions on Windows;
// they live with the drawing here.
#pragma once

#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/gdi_types.h"

// Moves the current position; answers the previous one (x low word, y high word).
DWORD MoveTo(HDC hdc, int x, int y);
BOOL MoveToEx(HDC hdc, int x, int y, POINT* previous);
DWORD GetCurrentPosition(HDC hdc);
// Draws with the pen up to, not including, (x, y), which becomes the current position.
BOOL LineTo(HDC hdc, int x, int y);
BOOL Polyline(HDC hdc, const POINT* points, int count);
// Outline with the pen, inside with the brush; right and bottom are outside.
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);
// The ellipse inside the rectangle, outlined and filled the same way.
BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom);
// Closed: the last point joins the first. Filled by the DC's fill mode.
BOOL Polygon(HDC hdc, const POINT* points, int count);
int SetPolyFillMode(HDC hdc, int mode);
int GetPolyFillMode(HDC hdc);

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush);
void InvertRect(HDC hdc, const RECT* rect);
// A dotted frame drawn by inverting, so drawing it twice takes it away.
void DrawFocusRect(HDC hdc, const RECT* rect);

BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop);
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop);

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color);
// CLR_INVALID outside the DC's clip.
COLORREF GetPixel(HDC hdc, int x, int y);
