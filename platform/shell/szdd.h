// The SZDD compressed file format that setup disks and LZEXPAND use: a
// 14-byte header ("SZDD", four signature bytes, the method 'A', the last
// character of the original name, the expanded size as a 32-bit
// little-endian number) followed by LZSS data over a 4096-byte window that
// starts filled with blanks, written from position 4080. Each flag byte
// governs eight items, lowest bit first: 1 a literal byte, 0 a two-byte
// reference (12-bit window position, 4-bit length less 3).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::shell {

constexpr size_t kSzddHeaderSize = 14;

bool isSzdd(const std::vector<uint8_t>& data);

struct Expanded {
    std::vector<uint8_t> bytes;
    std::string error;  // empty on success
};

// The expanded contents; an error names what is wrong with the data
// (a bad header, an unknown method, data that ends before the size it
// declares). Never reads outside `data`.
Expanded expandSzdd(const std::vector<uint8_t>& data);

}  // namespace platform::shell
