// One input line as the line reader hands it over: at most 229 characters,
// with the flag telling whether a form feed ended it.
#pragma once

#include <algorithm>
#include <cstring>
#include <string_view>

namespace formatter {

struct Line {
    static constexpr int kCapacity = 229;

    char text[kCapacity + 1] = {};
    int length = 0;
    bool formFeed = false;

    std::string_view view() const { return {text, static_cast<size_t>(length)}; }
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

}  // namespace formatter
