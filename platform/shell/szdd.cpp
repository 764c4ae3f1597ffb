/*
 * Recognises SZDD data and expands it in memory in one pass. expandSzdd checks the header before
 * reading its fixed offsets; then every output byte, literal or copied, goes through emit, which
 * also records it in the window for later references. On an error the bytes decoded so far remain
 * in the result.
 */
#include "platform/shell/szdd.h"

#include <array>
#include <cstring>

namespace platform::shell {

namespace {

constexpr uint8_t kSignature[8] = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};
constexpr size_t kWindowSize = 4096;
constexpr size_t kWindowStart = kWindowSize - 16;
constexpr size_t kMinimumMatch = 3;

}  // namespace

bool isSzdd(const std::vector<uint8_t>& data)
{
    return data.size() >= kSzddHeaderSize && std::memcmp(data.data(), kSignature, sizeof kSignature) == 0;
}

Expanded expandSzdd(const std::vector<uint8_t>& data)
{
    Expanded out;
    if (!isSzdd(data)) {
        out.error = "not an SZDD compressed file";
        return out;
    }
    if (data[8] != 'A') {
        out.error = "unknown compression method";
        return out;
    }
    uint32_t size = static_cast<uint32_t>(data[10]) | (static_cast<uint32_t>(data[11]) << 8) |
                    (static_cast<uint32_t>(data[12]) << 16) | (static_cast<uint32_t>(data[13]) << 24);
    std::array<uint8_t, kWindowSize> window;
    window.fill(' ');
    size_t pos = kWindowStart;
    size_t in = kSzddHeaderSize;
    out.bytes.reserve(size);
    auto emit = [&](uint8_t c) {
        out.bytes.push_back(c);
        window[pos] = c;
        pos = (pos + 1) % kWindowSize;
    };
    // Stops at the declared size, so surplus input is ignored.
    while (in < data.size() && out.bytes.size() < size) {
        uint8_t flags = data[in++];
        for (int bit = 0; bit < 8 && in < data.size() && out.bytes.size() < size; ++bit) {
            if (flags & (1u << bit)) {
                emit(data[in++]);
                continue;
            }
            if (in + 1 >= data.size()) {
                out.error = "compressed data ends inside a reference";
                return out;
            }
            // The bytes F0 F5 give position FF0 (4080) and length 5 + 3 = 8.
            size_t from = data[in] | ((data[in + 1] & 0xF0u) << 4);
            size_t length = (data[in + 1] & 0x0Fu) + kMinimumMatch;
            in += 2;
            // Copies byte by byte because a reference may overlap its own output: one starting
            // just before pos repeats the last byte.
            for (size_t i = 0; i < length && out.bytes.size() < size; ++i)
                emit(window[(from + i) % kWindowSize]);
        }
    }
    if (out.bytes.size() < size)
        out.error = "compressed data ends before the expanded size (" + std::to_string(size) + " bytes)";
    return out;
}

}  // namespace platform::shell
