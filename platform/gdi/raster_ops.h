// Raster operations: how a pen, brush or source pixel combines with the
// pixel already there. Every ROP2 (SetROP2) and ROP3 (BitBlt, PatBlt) code
// is evaluated from its truth table, bit by bit on the 24 colour bits, so
// no operation needs a case of its own.
#pragma once

#include "platform/gdi/gdi_types.h"

namespace platform::gdi {

// The ROP3 index (bits 16-23 of the code): bit (P<<2 | S<<1 | D) holds the result.
constexpr BYTE rop3Index(DWORD rop) { return static_cast<BYTE>((rop >> 16) & 0xFF); }
constexpr bool rop3UsesSource(DWORD rop)
{
    BYTE i = rop3Index(rop);
    return ((i >> 2) & 0x33) != (i & 0x33);
}
constexpr bool rop3UsesPattern(DWORD rop)
{
    BYTE i = rop3Index(rop);
    return ((i >> 4) & 0x0F) != (i & 0x0F);
}

COLORREF applyRop3(BYTE index, COLORREF pattern, COLORREF source, COLORREF destination);
// ROP2 codes run from R2_BLACK (1) to R2_WHITE (16); bit (P<<1 | D) of code-1 holds the result.
COLORREF applyRop2(int code, COLORREF pen, COLORREF destination);

}  // namespace platform::gdi
