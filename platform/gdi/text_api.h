// Win16 text functions: output, measurement, metrics and font resources.
// DrawText is a USER function on Windows; it lives with the text here.
#pragma once

#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/gdi_types.h"

// count -1 (DrawText) means the text up to its terminator.
BOOL TextOut(HDC hdc, int x, int y, LPCSTR text, int count);
BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count, const int16_t* dx);
// Answers the height of the text; with DT_CALCRECT only measures, setting
// rect's right and bottom.
int DrawText(HDC hdc, LPCSTR text, int count, RECT* rect, UINT format);

// Text with tabs going to stops, in pixels from `tabOrigin`: with no stops
// given, every eight average characters; with one, every that many
// pixels; otherwise at each stop given, and a tab after the last stop
// shows as a space. Answers the extent as GetTextExtent does. USER
// functions on Windows, like DrawText.
LONG TabbedTextOut(HDC hdc, int x, int y, LPCSTR text, int count, int tabCount, const int16_t* tabStops, int tabOrigin);
DWORD GetTabbedTextExtent(HDC hdc, LPCSTR text, int count, int tabCount, const int16_t* tabStops);

// Width in the low word, height in the high word.
DWORD GetTextExtent(HDC hdc, LPCSTR text, int count);
BOOL GetTextExtentPoint(HDC hdc, LPCSTR text, int count, SIZE* size);
BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* metrics);
int GetTextFace(HDC hdc, int size, LPSTR face);
BOOL GetCharWidth(HDC hdc, UINT first, UINT last, int16_t* widths);

// This platform reads no Windows font files, so adding one (DIALOG.FON
// among them) fails with 0 and removing one fails too. Announcing a font
// change (WM_FONTCHANGE) is the caller's business, as on Windows.
int AddFontResource(LPCSTR file);
BOOL RemoveFontResource(LPCSTR file);
