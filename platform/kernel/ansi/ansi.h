// The Win16 ANSI string functions of KERNEL and USER, on code page 1252
// (see charset.h for the case pairs and character classes).
//
// Traps kept from Win16:
// - AnsiUpper/AnsiLower take either a string (converted in place, the pointer
//   returned) or a single character in the low byte of a pointer value whose
//   high bits are zero; then the converted character comes back the same way.
// - lstrcmp compares bytes, lstrcmpi the same after folding to lower case; the
//   language-driver word sort of Windows is not emulated.
//
// Departures, because bad input must not crash: null pointers are accepted
// (an empty string for reads; copies into a null buffer do nothing and return
// null), and AnsiUpperBuff/AnsiLowerBuff with a length of 0 convert nothing,
// where Win16 took 0 to mean 64 KB.
#pragma once

#include "platform/kernel/types.h"

LPSTR AnsiUpper(LPSTR text);
LPSTR AnsiLower(LPSTR text);
UINT AnsiUpperBuff(LPSTR buffer, UINT length);
UINT AnsiLowerBuff(LPSTR buffer, UINT length);

LPSTR AnsiNext(LPCSTR current);
LPSTR AnsiPrev(LPCSTR start, LPCSTR current);

BOOL IsCharAlpha(char c);
BOOL IsCharAlphaNumeric(char c);
BOOL IsCharUpper(char c);
BOOL IsCharLower(char c);

int lstrcmp(LPCSTR a, LPCSTR b);
int lstrcmpi(LPCSTR a, LPCSTR b);
int lstrlen(LPCSTR text);
LPSTR lstrcpy(LPSTR dest, LPCSTR src);
LPSTR lstrcat(LPSTR dest, LPCSTR src);
// Copies at most maxLength-1 characters and always ends dest with a NUL;
// maxLength 0 or less leaves dest untouched.
LPSTR lstrcpyn(LPSTR dest, LPCSTR src, int maxLength);
