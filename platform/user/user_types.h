// The records and callback types of the Win16 window layer.
//
// Callbacks take the platform's widths: WPARAM 16-bit, LPARAM pointer-sized
// (a far pointer travels in lParam), a hook code 16-bit as Win16's int.
// Window and class longs that may hold a procedure or a pointer
// (GWL_WNDPROC, DWL_*, extra bytes holding a pointer) are LONG_PTR.
#pragma once

#include "platform/kernel/types.h"

// POINT, RECT and SIZE are the drawing layer's.
#include "platform/gdi/gdi_types.h"

using LONG_PTR = intptr_t;

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using HOOKPROC = LRESULT (*)(int16_t code, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT message, UINT idEvent, DWORD time);
using WNDENUMPROC = BOOL (*)(HWND, LPARAM);

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};
using LPMSG = MSG*;

struct WNDCLASS {
    UINT style;
    WNDPROC lpfnWndProc;
    int16_t cbClsExtra;
    int16_t cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
};

struct CREATESTRUCT {
    void* lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int16_t cy;
    int16_t cx;
    int16_t y;
    int16_t x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
};

// HCBT_CREATEWND's lParam.
struct CBT_CREATEWND {
    CREATESTRUCT* lpcs;
    HWND hwndInsertAfter;
};

// HCBT_ACTIVATE's lParam.
struct CBTACTIVATESTRUCT {
    BOOL fMouse;
    HWND hWndActive;
};

// WH_MOUSE's lParam.
struct MOUSEHOOKSTRUCT {
    POINT pt;
    HWND hwnd;
    UINT wHitTestCode;
    DWORD dwExtraInfo;
};

// A journal event. For keys paramL holds the virtual key in its low byte and
// the scan code in its high byte, paramH the repeat count; for the mouse
// paramL and paramH are the screen position.
struct EVENTMSG {
    UINT message;
    UINT paramL;
    UINT paramH;
    DWORD time;
};
using LPEVENTMSG = EVENTMSG*;

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[16];
};
