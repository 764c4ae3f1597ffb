// Win16 device context functions: memory DCs, selection, saved states,
// colours and modes, origins, clipping and device capabilities.
#pragma once

#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/gdi_types.h"

// A memory DC like `hdc` (0: like the screen), holding a 1 x 1 monochrome bitmap.
HDC CreateCompatibleDC(HDC hdc);
BOOL DeleteDC(HDC hdc);
// The previous object of the same kind, or 0 when the handle or the DC is
// not valid or a bitmap cannot go into this DC.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
int SaveDC(HDC hdc);
// level > 0: the state SaveDC answered with; level < 0: relative to the last save.
BOOL RestoreDC(HDC hdc, int level);

COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF GetTextColor(HDC hdc);
COLORREF SetBkColor(HDC hdc, COLORREF color);
COLORREF GetBkColor(HDC hdc);
int SetBkMode(HDC hdc, int mode);
int GetBkMode(HDC hdc);
int SetROP2(HDC hdc, int mode);
int GetROP2(HDC hdc);
UINT SetTextAlign(HDC hdc, UINT align);
UINT GetTextAlign(HDC hdc);

// Mapping is MM_TEXT only: logical = device - viewport origin + window origin.
// The DWORD answers hold x in the low word and y in the high word.
DWORD SetViewportOrg(HDC hdc, int x, int y);
DWORD GetViewportOrg(HDC hdc);
DWORD OffsetViewportOrg(HDC hdc, int dx, int dy);
DWORD SetWindowOrg(HDC hdc, int x, int y);
DWORD GetWindowOrg(HDC hdc);
DWORD OffsetWindowOrg(HDC hdc, int dx, int dy);
BOOL LPtoDP(HDC hdc, POINT* points, int count);
BOOL DPtoLP(HDC hdc, POINT* points, int count);
// Pattern brushes line up with the DC's device origin moved by this.
DWORD SetBrushOrg(HDC hdc, int x, int y);
DWORD GetBrushOrg(HDC hdc);

// Clipping, in logical coordinates; answers NULLREGION, SIMPLEREGION,
// COMPLEXREGION or ERROR.
int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom);
int GetClipBox(HDC hdc, RECT* rect);
BOOL PtVisible(HDC hdc, int x, int y);
BOOL RectVisible(HDC hdc, const RECT* rect);

int GetDeviceCaps(HDC hdc, int index);

// System colours (USER functions on Windows; they live with the drawing here).
COLORREF GetSysColor(int index);
// Changes the machine's colours; the window layer tells the windows (WM_SYSCOLORCHANGE).
void SetSysColors(int count, const int* indices, const COLORREF* colors);
COLORREF GetNearestColor(HDC hdc, COLORREF color);
