// One input line as the line reader hands it over: at most 229 characters,
// with the flag telling whether a form feed ended it.
#pragma once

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
        std::memcpy(text, s.data(), static_cast<size_t>(length));
        formFeed = false;
    }
};

inline Line::Marks Line::marks() const
{
#if defined(__SSE2__)
    const __m128i star = _mm_set1_epi8('*');
    const __m128i lineFeed = _mm_set1_epi8('\n');
    unsigned stars = 0, lineFeeds = 0;
    for (int at = 0; at < length; at += 16) {
        __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
        unsigned inText = length - at >= 16 ? 0xFFFFu : (1u << (length - at)) - 1;
        stars |= static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, star))) & inText;
        lineFeeds |= static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lineFeed))) & inText;
    }
    return {stars != 0, lineFeeds != 0};
#else
    return {view().find('*') != std::string_view::npos, view().find('\n') != std::string_view::npos};
#endif
}

}  // namespace formatter
