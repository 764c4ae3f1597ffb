// A surface: the pixels a bitmap holds and a device context draws into.
//
// Pixels are 24-bit colours, kept one to a 32-bit COLORREF (0x00bbggrr) so
// drawing code compares and combines them directly. A monochrome surface
// (a 1-bit bitmap) holds only black and white: anything stored into it is
// mapped to one of the two, so colour and monochrome bitmaps behave as
// they do under Windows when blitted into each other.
#pragma once

#include "platform/gdi/gdi_types.h"

#include <vector>

namespace platform::gdi {

enum class PixelFormat { Color, Monochrome };

class Surface {
public:
    static constexpr COLORREF kWhite = 0x00FFFFFF;
    static constexpr COLORREF kBlack = 0x00000000;

    Surface(int width, int height, PixelFormat format = PixelFormat::Color, COLORREF fill = kWhite);

    int width() const { return width_; }
    int height() const { return height_; }
    PixelFormat format() const { return format_; }
    bool monochrome() const { return format_ == PixelFormat::Monochrome; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Unchecked access: callers clip first.
    COLORREF at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    void put(int x, int y, COLORREF c) { pixels_[static_cast<size_t>(y) * width_ + x] = store(c); }

    // Checked access: outside the surface, get answers CLR_INVALID and put does nothing.
    COLORREF get(int x, int y) const { return contains(x, y) ? at(x, y) : CLR_INVALID; }
    void set(int x, int y, COLORREF c)
    {
        if (contains(x, y))
            put(x, y, c);
    }

    void fill(COLORREF c);
    // A row of pixels, for copying or drawing whole spans (callers clip
    // first); what goes in must be a stored colour (see store).
    COLORREF* row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
    const COLORREF* row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
    // Copies `from` with its top-left at (x, y), cut at this surface's edges.
    void paste(const Surface& from, int x, int y);
    // The colour a store of `c` keeps: c itself (without palette flags), or
    // black or white on a monochrome surface.
    COLORREF store(COLORREF c) const;

    bool operator==(const Surface& other) const;

private:
    int width_;
    int height_;
    PixelFormat format_;
    std::vector<COLORREF> pixels_;
};

// Black or white by intensity: how a colour lands on a monochrome surface.
COLORREF toMonochrome(COLORREF c);

}  // namespace platform::gdi
