// CTL3DV2: the three-dimensional look of dialogs. A module registers with
// Ctl3dRegister at its start and unregisters at its end; a dialog asks for
// the look with Ctl3dSubclassDlg at its initialisation, which subclasses
// the dialog and the chosen kinds of its controls (their previous
// procedures still answer every message) and marks them, so the drawing
// layer paints them in the three-dimensional colours. Without a
// registration subclassing refuses (FALSE).
//
// The controls' painting reads the mark; a subclassed dialog answers its
// WM_ERASEBKGND and WM_CTLCOLOR with the button face colour.
//
// Not written yet: Ctl3dAutoSubclass's hook (the call is accepted and
// recorded; dialogs still ask with Ctl3dSubclassDlg).
#pragma once

#include "platform/kernel/types.h"

constexpr WORD CTL3D_BUTTONS = 0x0001;
constexpr WORD CTL3D_LISTBOXES = 0x0002;
constexpr WORD CTL3D_EDITS = 0x0004;
constexpr WORD CTL3D_COMBOS = 0x0008;
constexpr WORD CTL3D_STATICTEXTS = 0x0010;
constexpr WORD CTL3D_STATICFRAMES = 0x0020;
constexpr WORD CTL3D_ALL = 0xFFFF;

BOOL Ctl3dRegister(HINSTANCE instance);
BOOL Ctl3dUnregister(HINSTANCE instance);
BOOL Ctl3dAutoSubclass(HINSTANCE instance);
BOOL Ctl3dSubclassDlg(HWND dialog, WORD kinds);
BOOL Ctl3dSubclassDlgEx(HWND dialog, DWORD kinds);
BOOL Ctl3dSubclassCtl(HWND control);
BOOL Ctl3dEnabled();
BOOL Ctl3dColorChange();
WORD Ctl3dGetVer();

namespace platform::shell {
// Whether a window has been given the three-dimensional look.
bool hasThreeDimensionalLook(HWND hwnd);
}  // namespace platform::shell
