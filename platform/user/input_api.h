// Win16 input functions: injected keys, the keyboard layout, key state, the
// mouse position, cursors and icons, and MessageBeep (logged as a "beep"
// event with its type).
#pragma once

#include "platform/user/user_types.h"
#include "platform/user/winuser_constants.h"

// One key event into the machine's input queue; it passes WH_KEYBOARD of
// the task that takes it. A release is KEYEVENTF_KEYUP or, as Win16's
// register form has it, 0x80 in the flags byte. A zero scan code is filled
// from the virtual key.
void keybd_event(BYTE vk, BYTE scan, DWORD flags, DWORD extraInfo);
// The key for a character: low byte the virtual key, 0x100 Shift needed,
// 0x200 Ctrl needed; -1 when no key gives it.
int16_t VkKeyScan(char ch);
// 0: virtual key to scan code; 1: scan code to virtual key; 2: virtual key
// to its unshifted character.
UINT MapVirtualKey(UINT code, UINT mapType);
// High bit: down as of the last message taken; low bit: toggled.
int16_t GetKeyState(int vk);
// High bit: down now.
int16_t GetAsyncKeyState(int vk);
void GetKeyboardState(BYTE* state256);

void GetCursorPos(POINT* p);
void SetCursorPos(int x, int y);
// Instance 0 with an IDC_ value gives a predefined cursor; others give 0.
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
int ShowCursor(BOOL show);
// Instance 0 with an IDI_ value gives a predefined icon; a module's instance
// gives the icon its resources name (module_images.h).
HICON LoadIcon(HINSTANCE instance, LPCSTR name);

// Types: 0 or -1 the default sound, or an MB_ICON* value.
void MessageBeep(UINT type);
