/*
 * Holds the pixel work of a surface: filling, pasting and comparing. Colours pass through store,
 * which drops palette flags and reduces to black or white on a monochrome surface, so operator==
 * can compare raw values.
 */
#include "platform/gdi/surface.h"

#include <algorithm>
#include <stdexcept>

namespace platform::gdi {

COLORREF toMonochrome(COLORREF c)
{
    // An intensity of half or more is white; the rule GDI gives for pens
    // and brushes used on a monochrome bitmap is not documented precisely.
    int sum = GetRValue(c) + GetGValue(c) + GetBValue(c);
    // RGB(200, 200, 200) sums to 600 and turns white; pure red sums to 255 and turns black.
    return sum >= 3 * 128 ? Surface::kWhite : Surface::kBlack;
}

Surface::Surface(int width, int height, PixelFormat format, COLORREF fill)
    : width_(width), height_(height), format_(format)
{
    // Checked before the product below, where a negative int cast to size_t would become huge.
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("a surface needs a positive width and height");
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), store(fill));
}

COLORREF Surface::store(COLORREF c) const
{
    c &= 0x00FFFFFF;
    return format_ == PixelFormat::Monochrome ? toMonochrome(c) : c;
}

void Surface::fill(COLORREF c) { std::fill(pixels_.begin(), pixels_.end(), store(c)); }

void Surface::paste(const Surface& from, int x, int y)
{
    int left = std::max(0, x), right = std::min(width_, x + from.width());
    int top = std::max(0, y), bottom = std::min(height_, y + from.height());
    if (left >= right)
        return;
    for (int row = top; row < bottom; ++row) {
        const COLORREF* source = from.row(row - y) + (left - x);
        // Equal formats already hold stored colours and copy straight; otherwise put maps each
        // pixel.
        if (monochrome() == from.monochrome())
            std::copy(source, source + (right - left), this->row(row) + left);
        else
            for (int k = 0; k < right - left; ++k)
                put(left + k, row, source[k]);
    }
}

bool Surface::operator==(const Surface& other) const
{
    return width_ == other.width_ && height_ == other.height_ && pixels_ == other.pixels_;
}

}  // namespace platform::gdi
