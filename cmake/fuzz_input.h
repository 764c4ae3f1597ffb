// What the fuzz targets share: an input cut into the fields of a call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// The input split at NUL bytes into `count` fields, in order; missing ones
// are empty, bytes past the last are ignored.
inline std::vector<std::string> fields(const uint8_t* data, size_t size, size_t count)
{
    std::vector<std::string> out(count);
    size_t field = 0;
    for (size_t i = 0; i < size && field < count; ++i) {
        if (data[i] == 0)
            ++field;
        else
            out[field] += static_cast<char>(data[i]);
    }
    return out;
}

}  // namespace fuzz
