/*
 * Decodes an uncompressed bitmap held in memory into a Surface, working front to back: optional
 * file header, bitmap header, colour table, pixel rows. Each stage checks that its bytes are
 * present before reading them and leaves through fail() if they are not, so the Reader's accessors
 * need no bounds checks of their own. The Surface is created only after all checks have passed, so
 * a caller gets a whole picture or nullopt.
 */
#include "platform/gdi/bmp_reader.h"

#include <cstdint>
#include <vector>

namespace platform::gdi {

namespace {

constexpr size_t kFileHeaderBytes = 14;
constexpr uint32_t kCoreHeaderBytes = 12;
constexpr uint32_t kInfoHeaderBytes = 40;
constexpr uint32_t kBiRgb = 0;
constexpr int kMaxSide = 32767;

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    // Compares against the remaining length instead of adding offset and count, because that sum
    // could wrap round for huge sizes taken from the input.
    bool has(size_t offset, size_t count) const { return offset <= bytes_.size() && count <= bytes_.size() - offset; }
    uint8_t u8(size_t at) const { return static_cast<uint8_t>(bytes_[at]); }
    // Assembled byte by byte, low byte first, so neither the alignment of the data nor the byte
    // order of the host matters.
    uint16_t u16(size_t at) const { return static_cast<uint16_t>(u8(at) | (u8(at + 1) << 8)); }
    uint32_t u32(size_t at) const { return u16(at) | (static_cast<uint32_t>(u16(at + 2)) << 16); }
    size_t size() const { return bytes_.size(); }

private:
    std::string_view bytes_;
};

std::optional<Surface> fail(std::string* error, const std::string& why)
{
    // The message is optional; a successful read leaves the caller's string untouched.
    if (error)
        *error = "not a bitmap this platform reads: " + why;
    return std::nullopt;
}

}  // namespace

std::optional<Surface> readBmp(std::string_view bytes, std::string* error)
{
    Reader r(bytes);
    size_t header = 0;
    std::optional<size_t> bitsAt;
    // Without the BM mark the bitmap header is taken to start at offset 0, and bitsAt stays empty
    // because a packed DIB has no stored pixel offset.
    if (r.has(0, 2) && bytes[0] == 'B' && bytes[1] == 'M') {
        if (!r.has(0, kFileHeaderBytes))
            return fail(error, "the file header is cut short");
        header = kFileHeaderBytes;
        bitsAt = r.u32(10);
    }
    if (!r.has(header, 4))
        return fail(error, "the bitmap header is missing");
    uint32_t headerSize = r.u32(header);
    bool core = headerSize == kCoreHeaderBytes;
    // Sizes 13 to 39 are refused. Longer headers pass because the fields read below all lie in the
    // first 40 bytes, and the full size is still used to find the colour table.
    if (!core && headerSize < kInfoHeaderBytes)
        return fail(error, "unknown header size " + std::to_string(headerSize));
    if (!r.has(header, headerSize))
        return fail(error, "the bitmap header is cut short");

    // 64 bits wide so that negating the lowest 32-bit height cannot overflow.
    int64_t width, height;
    unsigned bitCount;
    uint32_t compression = kBiRgb, colorsUsed = 0;
    if (core) {
        // Core sizes are unsigned 16-bit values, so a core bitmap is never top-down.
        width = r.u16(header + 4);
        height = r.u16(header + 6);
        bitCount = r.u16(header + 10);
    } else {
        width = static_cast<int32_t>(r.u32(header + 4));
        height = static_cast<int32_t>(r.u32(header + 8));
        bitCount = r.u16(header + 14);
        compression = r.u32(header + 16);
        colorsUsed = r.u32(header + 32);
    }
    bool topDown = height < 0;
    if (topDown)
        height = -height;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return fail(error, "a size of " + std::to_string(width) + " x " + std::to_string(height));
    if (compression != kBiRgb)
        return fail(error, "compressed bitmaps (compression " + std::to_string(compression) + ") are not read");
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32)
        return fail(error, std::to_string(bitCount) + " bits per pixel");

    // The colour table follows the header: RGBTRIPLEs after a core header,
    // RGBQUADs otherwise, blue first.
    std::vector<COLORREF> palette;
    size_t paletteAt = header + headerSize;
    if (bitCount <= 8) {
        // A count of zero, or one too large for the depth, means a full table: at 8 bits, 16 stays
        // 16 while 0 or 300 gives 256.
        size_t entries = colorsUsed && colorsUsed < (1u << bitCount) ? colorsUsed : (1u << bitCount);
        size_t entryBytes = core ? 3 : 4;
        if (!r.has(paletteAt, entries * entryBytes))
            return fail(error, "the colour table is cut short");
        for (size_t i = 0; i < entries; ++i) {
            size_t at = paletteAt + i * entryBytes;
            palette.push_back(RGB(r.u8(at + 2), r.u8(at + 1), r.u8(at)));
        }
        paletteAt += entries * entryBytes;
    }
    // A file's own pixel offset wins over the end of the colour table.
    size_t bits = bitsAt.value_or(paletteAt);
    // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, which round up to
    // 16 bytes.
    size_t stride = ((static_cast<size_t>(width) * bitCount + 31) / 32) * 4;
    if (!r.has(bits, stride * static_cast<size_t>(height)))
        return fail(error, "the pixels are cut short");

    bool monochrome = bitCount == 1 && palette.size() == 2 &&
                      ((palette[0] == Surface::kBlack && palette[1] == Surface::kWhite) ||
                       (palette[0] == Surface::kWhite && palette[1] == Surface::kBlack));
    Surface out(static_cast<int>(width), static_cast<int>(height),
                monochrome ? PixelFormat::Monochrome : PixelFormat::Color);
    for (int64_t row = 0; row < height; ++row) {
        size_t at = bits + static_cast<size_t>(row) * stride;
        // Bottom-up data stores the lowest row first, so row 0 lands at y = height - 1.
        int y = static_cast<int>(topDown ? row : height - 1 - row);
        for (int x = 0; x < width; ++x) {
            COLORREF c;
            if (bitCount == 24 || bitCount == 32) {
                size_t p = at + static_cast<size_t>(x) * (bitCount / 8);
                c = RGB(r.u8(p + 2), r.u8(p + 1), r.u8(p));
            } else {
                size_t bit = static_cast<size_t>(x) * bitCount;
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 2 starts at bit 8
                // and shifts byte 1 by 4; x = 3 takes the same byte with shift 0.
                unsigned shift = 8 - bitCount - static_cast<unsigned>(bit % 8);
                unsigned index = (r.u8(at + bit / 8) >> shift) & ((1u << bitCount) - 1);
                // A shortened colour table can leave indexes without an entry; they become black.
                c = index < palette.size() ? palette[index] : Surface::kBlack;
            }
            out.put(x, y, c);
        }
    }
    return out;
}

}  // namespace platform::gdi
