// Win16 GDI object functions: pens, brushes, fonts and bitmaps.
#pragma once

#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/gdi_types.h"

HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* pen);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateHatchBrush(int hatch, COLORREF color);
// The top-left 8 x 8 pixels of the bitmap; the bitmap may be deleted afterwards.
HBRUSH CreatePatternBrush(HBITMAP bitmap);
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                 BYTE strikeOut, BYTE charSet, BYTE outputPrecision, BYTE clipPrecision, BYTE quality,
                 BYTE pitchAndFamily, LPCSTR faceName);
HFONT CreateFontIndirect(const LOGFONT* font);

// Monochrome (1 plane, 1 bit) or colour (1 plane, 24 bits) bitmaps; other
// formats answer 0. `bits`, if given, are rows top-down, each padded to an
// even number of bytes: for 1 bit a set bit is white, for 24 bits the bytes
// are blue, green, red.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
HBITMAP CreateBitmapIndirect(const BITMAP* bitmap);
// A bitmap in the format of the DC's surface: colour for the screen and
// window DCs, and for a memory DC the format of the bitmap it holds (so a
// fresh memory DC gives a monochrome one, as on Windows).
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);

// FALSE for an unknown handle or an object still selected into a DC.
BOOL DeleteObject(HGDIOBJ object);
// Copies the object's LOGPEN, LOGBRUSH, LOGFONT or BITMAP (at most `size`
// bytes) and answers the bytes copied; with a null buffer, the size needed.
int GetObject(HGDIOBJ object, int size, void* buffer);
HGDIOBJ GetStockObject(int index);
BOOL UnrealizeObject(HGDIOBJ object);
