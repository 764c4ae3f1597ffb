// Copying a screen line's worth of characters. The compiler turns a copy
// whose length it knows to be small into a string instruction that costs
// more to start than the copy itself; the lines here are mostly 40 to 80
// characters, so they move in sixteen-byte pieces, the last piece ending on
// the last character (it may cover bytes already moved), and nothing is
// read or written outside the two ranges.
#pragma once

#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace formatter {

// Copies `n` characters between ranges that do not overlap.
inline void copyShort(char* to, const char* from, size_t n)
{
#if defined(__SSE2__)
    if (n >= 16) {
        const __m128i tail = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + n - 16));
        for (size_t i = 0; i + 16 < n; i += 16)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + n - 16), tail);
        return;
    }
#else
    if (n >= 16) {
        std::memcpy(to, from, n);
        return;
    }
#endif
    if (n >= 8) {
        uint64_t head, tail;
        std::memcpy(&head, from, 8);
        std::memcpy(&tail, from + n - 8, 8);
        std::memcpy(to, &head, 8);
        std::memcpy(to + n - 8, &tail, 8);
    } else if (n >= 4) {
        uint32_t head, tail;
        std::memcpy(&head, from, 4);
        std::memcpy(&tail, from + n - 4, 4);
        std::memcpy(to, &head, 4);
        std::memcpy(to + n - 4, &tail, 4);
    } else if (n > 0) {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
}

}  // namespace formatter
