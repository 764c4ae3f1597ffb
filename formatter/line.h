// One input line as the line reader hands it over: at most 229 characters,
// with the flag telling whether a form feed ended it.
#pragma once

#include "formatter/short_copy.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace formatter {

struct Line {
    static constexpr int kCapacity = 229;
    // The text can be read sixteen bytes at a time up to its end.
    static constexpr int kReadingRoom = 16 * ((kCapacity + 16) / 16);

    char text[kReadingRoom] = {};
    int length = 0;
    bool formFeed = false;

    std::string_view view() const { return {text, static_cast<size_t>(length)}; }
    // Whether the text holds a "*" (so it may hold a separator or star
    // paging) and whether it holds a line feed: both found in one look.
    struct Marks {
        bool star = false;
        bool lineFeed = false;
    };
    Marks marks() const;
    bool empty() const { return length == 0; }
    void clear()
    {
        length = 0;
        formFeed = false;
    }
    void assign(std::string_view s)
    {
        length = static_cast<int>(std::min<size_t>(s.size(), kCapacity));
        copyShort(text, s.data(), static_cast<size_t>(length));
        formFeed = false;
    }
};

inline Line::Marks Line::marks() const
{
#if defined(__SSE2__)
    const __m128i star = _mm_set1_epi8('*');
    const __m128i lineFeed = _mm_set1_epi8('\n');
    __m128i stars = _mm_setzero_si128();
    __m128i lineFeeds = _mm_setzero_si128();
    int at = 0;
    for (; at + 16 <= length; at += 16) {
        __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
        stars = _mm_or_si128(stars, _mm_cmpeq_epi8(bytes, star));
        lineFeeds = _mm_or_si128(lineFeeds, _mm_cmpeq_epi8(bytes, lineFeed));
    }
    unsigned starBits = static_cast<unsigned>(_mm_movemask_epi8(stars));
    unsigned lineFeedBits = static_cast<unsigned>(_mm_movemask_epi8(lineFeeds));
    if (at < length) {  // the last bytes, those past the text left out
        __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
        unsigned inText = (1u << (length - at)) - 1;
        starBits |= static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, star))) & inText;
        lineFeedBits |= static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lineFeed))) & inText;
    }
    return {starBits != 0, lineFeedBits != 0};
#else
    return {view().find('*') != std::string_view::npos, view().find('\n') != std::string_view::npos};
#endif
}

}  // namespace formatter
