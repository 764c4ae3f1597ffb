// The Win16 drawing types: colours, points and rectangles, and the records
// GDI hands in and out (LOGFONT, TEXTMETRIC, BITMAP, LOGPEN, LOGBRUSH).
//
// Coordinates and record fields are 16-bit as on Win16; a far pointer in a
// record (BITMAP::bmBits) is a native pointer. POINT, RECT and SIZE are the
// platform's one definition: the window layer uses these too.
#pragma once

#include "platform/kernel/types.h"

using COLORREF = DWORD;  // 0x00bbggrr; the high byte holds palette flags we ignore

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b)
{
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }
constexpr COLORREF PALETTERGB(BYTE r, BYTE g, BYTE b) { return 0x02000000u | RGB(r, g, b); }
constexpr COLORREF CLR_INVALID = 0xFFFFFFFFu;

struct POINT {
    int16_t x;
    int16_t y;
};

struct SIZE {
    int16_t cx;
    int16_t cy;
};

// Right and bottom are outside the rectangle, as everywhere in Windows.
struct RECT {
    int16_t left;
    int16_t top;
    int16_t right;
    int16_t bottom;
};

// A plain int squeezed into a 16-bit field, saturating rather than wrapping.
constexpr int16_t clampTo16(int v) { return static_cast<int16_t>(v < -32768 ? -32768 : v > 32767 ? 32767 : v); }

using LPPOINT = POINT*;
using LPRECT = RECT*;
using LPCRECT = const RECT*;

constexpr int LF_FACESIZE = 32;

struct LOGFONT {
    int16_t lfHeight;  // < 0: character height in pixels; > 0: cell height; 0: default
    int16_t lfWidth;   // average character width; 0: the face's own
    int16_t lfEscapement;
    int16_t lfOrientation;
    int16_t lfWeight;  // FW_*
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
};

struct TEXTMETRIC {
    int16_t tmHeight;
    int16_t tmAscent;
    int16_t tmDescent;
    int16_t tmInternalLeading;
    int16_t tmExternalLeading;
    int16_t tmAveCharWidth;
    int16_t tmMaxCharWidth;
    int16_t tmWeight;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
    int16_t tmOverhang;
    int16_t tmDigitizedAspectX;
    int16_t tmDigitizedAspectY;
};

struct BITMAP {
    int16_t bmType;  // always 0
    int16_t bmWidth;
    int16_t bmHeight;
    int16_t bmWidthBytes;  // bytes per row, even
    BYTE bmPlanes;
    BYTE bmBitsPixel;
    void* bmBits;  // null: GDI keeps the bits
};

struct LOGPEN {
    UINT lopnStyle;
    POINT lopnWidth;  // only x counts
    COLORREF lopnColor;
};

struct LOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    int16_t lbHatch;  // HS_* for hatched brushes; for BS_PATTERN the bitmap handle
};
