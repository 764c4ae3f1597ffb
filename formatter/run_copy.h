// Copying a run of ordinary bytes up to the byte that ends it: the line
// reader and the line-end preparation move most of their input this way.
// Sixteen bytes move at a time where the processor compares that many at
// once; only a byte not above the highest stop is looked at on its own (the
// table says whether it ends the run), every other byte passes unlooked-at.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace formatter {

// One flag per byte value: true for the bytes that end a run.
using RunStops = std::array<bool, 256>;

// Copies the bytes of `from` before the first stop (all `count` when there
// is none) to `to`, which has room for `count`; returns how many. Every stop
// is at most `highestStop`.
inline size_t copyRun(char* to, const char* from, size_t count, const RunStops& stops, unsigned char highestStop)
{
    size_t run = 0;
#if defined(__SSE2__)
    const __m128i highest = _mm_set1_epi8(static_cast<char>(highestStop));
    while (run + 16 <= count) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + run));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + run), bytes);
        const __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(bytes, highest), bytes);
        const int marks = _mm_movemask_epi8(low);
        if (marks == 0) {
            run += 16;
            continue;
        }
        run += static_cast<size_t>(std::countr_zero(static_cast<unsigned>(marks)));
        if (stops[static_cast<unsigned char>(from[run])])
            return run;
        ++run;  // a low byte that is no stop: copied, the next piece starts after it
    }
#endif
    while (run < count && !stops[static_cast<unsigned char>(from[run])]) {
        to[run] = from[run];
        ++run;
    }
    return run;
}

}  // namespace formatter
