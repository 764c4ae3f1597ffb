// The basic Win16 types as our platform defines them.
//
// 16-bit values stay 16 bits wide; handles are 16-bit handle numbers, except
// the DDE handles and hook handles, which are 32-bit. A far pointer is a
// native pointer, so LPARAM is pointer-sized: a far pointer travels in
// lParam. LOWORD/HIWORD look at the low 32 bits only.
#pragma once

#include <cstddef>
#include <cstdint>

using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = uint16_t;
using BOOL = int16_t;
using LONG = int32_t;
using ULONG = uint32_t;
using ATOM = uint16_t;

using LPSTR = char*;
using LPCSTR = const char*;
using LPVOID = void*;
using LPBYTE = BYTE*;

using WPARAM = uint16_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;

using HANDLE = uint16_t;
using HWND = uint16_t;
using HINSTANCE = uint16_t;
using HMODULE = uint16_t;
using HTASK = uint16_t;
using HGLOBAL = uint16_t;
using HLOCAL = uint16_t;
using HMENU = uint16_t;
using HDC = uint16_t;
using HGDIOBJ = uint16_t;
using HBITMAP = uint16_t;
using HBRUSH = uint16_t;
using HPEN = uint16_t;
using HFONT = uint16_t;
using HICON = uint16_t;
using HCURSOR = uint16_t;
using HRSRC = uint16_t;
using HFILE = int16_t;
using HHOOK = uint32_t;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;
constexpr HFILE HFILE_ERROR = -1;

using FARPROC = void (*)();

constexpr WORD LOWORD(intptr_t v) { return static_cast<WORD>(static_cast<uint32_t>(v) & 0xFFFF); }
constexpr WORD HIWORD(intptr_t v) { return static_cast<WORD>((static_cast<uint32_t>(v) >> 16) & 0xFFFF); }
constexpr BYTE LOBYTE(WORD v) { return static_cast<BYTE>(v & 0xFF); }
constexpr BYTE HIBYTE(WORD v) { return static_cast<BYTE>(v >> 8); }
constexpr LONG MAKELONG(WORD lo, WORD hi)
{
    return static_cast<LONG>(static_cast<uint32_t>(lo) | (static_cast<uint32_t>(hi) << 16));
}
constexpr LPARAM MAKELPARAM(WORD lo, WORD hi) { return static_cast<LPARAM>(static_cast<uint32_t>(MAKELONG(lo, hi))); }

// MAKEINTRESOURCE: an integer id squeezed into a name pointer, as Win16 does.
inline LPCSTR MAKEINTRESOURCE(WORD id) { return reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(id)); }
inline bool IS_INTRESOURCE(LPCSTR p) { return (reinterpret_cast<uintptr_t>(p) >> 16) == 0; }
