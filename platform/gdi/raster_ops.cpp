/*
 * Combines colours by OR-ing together the input combinations whose truth-table bit is set, working
 * on all bits in parallel.
 */
#include "platform/gdi/raster_ops.h"

namespace platform::gdi {

namespace {

constexpr COLORREF kColorBits = 0x00FFFFFF;

}  // namespace

COLORREF applyRop3(BYTE index, COLORREF p, COLORREF s, COLORREF d)
{
    switch (index) {  // the common ones without the loop
    case 0xCC: return s & kColorBits;
    case 0xF0: return p & kColorBits;
    case 0xAA: return d & kColorBits;
    default: break;
    }
    COLORREF result = 0;
    // For index 0x66, bits 1, 2, 5 and 6 are set: whatever p is, exactly one of s and d must be 1,
    // which is s XOR d.
    for (int combo = 0; combo < 8; ++combo) {
        if (!((index >> combo) & 1))
            continue;
        COLORREF pp = (combo & 4) ? p : ~p;
        COLORREF ss = (combo & 2) ? s : ~s;
        COLORREF dd = (combo & 1) ? d : ~d;
        result |= pp & ss & dd;
    }
    // The complements set the high byte too, so it is masked off.
    return result & kColorBits;
}

COLORREF applyRop2(int code, COLORREF p, COLORREF d)
{
    if (code == 13)  // R2_COPYPEN
        return p & kColorBits;
    // Code 7 gives table 6, bits 1 and 2, which is p XOR d.
    int table = (code - 1) & 0x0F;
    COLORREF result = 0;
    for (int combo = 0; combo < 4; ++combo) {
        if (!((table >> combo) & 1))
            continue;
        COLORREF pp = (combo & 2) ? p : ~p;
        COLORREF dd = (combo & 1) ? d : ~d;
        result |= pp & dd;
    }
    return result & kColorBits;
}

}  // namespace platform::gdi
