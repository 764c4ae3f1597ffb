// A canvas: a surface seen through a clip region, in surface coordinates.
// Every drawing function of a device context builds one for the call and
// paints through it, so nothing lands outside the clip or the surface.
#pragma once

#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"

#include <array>

namespace platform::gdi {

// What a brush lays down at a pixel, resolved from the brush and the
// device context's colours when the drawing call starts.
struct Paint {
    enum class Kind { None, Solid, Pattern };
    Kind kind = Kind::None;
    COLORREF solid = 0;
    // Pattern brushes: an 8x8 tile whose pixel (0,0) lies at the origin;
    // a pixel whose `covers` is false is left alone (the gaps of a hatch
    // in transparent background mode).
    std::array<COLORREF, 64> tile{};
    std::array<bool, 64> covers{};
    int originX = 0;
    int originY = 0;

    static Paint none() { return {}; }
    static Paint solidColor(COLORREF c)
    {
        Paint p;
        p.kind = Kind::Solid;
        p.solid = c;
        return p;
    }
    bool paints() const { return kind != Kind::None; }
    // False where this paint leaves the pixel alone.
    bool colorAt(int x, int y, COLORREF& out) const
    {
        if (kind == Kind::Solid) {
            out = solid;
            return true;
        }
        if (kind == Kind::None)
            return false;
        size_t i = static_cast<size_t>(((y - originY) & 7) * 8 + ((x - originX) & 7));
        out = tile[i];
        return covers[i];
    }
};

class Canvas {
public:
    Canvas(Surface& surface, Region clip);

    Surface& surface() { return surface_; }
    const Region& clip() const { return clip_; }
    bool visible(int x, int y) const { return clip_.contains(x, y); }

    // Calls f(x, y) for each pixel of `box` inside the clip, row by row.
    template <typename F>
    void forEach(const Box& box, F f)
    {
        for (const Box& c : clip_.boxes()) {
            Box b = c.intersect(box);
            for (int y = b.top; y < b.bottom; ++y)
                for (int x = b.left; x < b.right; ++x)
                    f(x, y);
        }
    }

    void plot(int x, int y, COLORREF c, int rop2);
    void fill(const Box& box, const Paint& paint, int rop2);
    // Copies colour c onto the pixels of a width x height mask whose top
    // left lies at (x, y), where the mask holds a non-zero byte (a glyph's
    // ink); clipped as every drawing is.
    void paintMask(int x, int y, int width, int height, const uint8_t* mask, COLORREF c);

private:
    Surface& surface_;
    Region clip_;
};

// A pen as the line drawer sees it, in surface terms.
struct Stroke {
    COLORREF color = 0;
    int width = 1;
    // On and off run lengths of a styled pen (empty: solid); the gaps take
    // `gapColor` when `fillGaps` (opaque background mode).
    std::array<int, 6> dashes{};
    int dashCount = 0;
    bool fillGaps = false;
    COLORREF gapColor = 0;
    int rop2 = 13;  // R2_COPYPEN
};

// A line from a to b, without its last pixel, as LineTo draws it.
void drawLine(Canvas& canvas, int x0, int y0, int x1, int y1, const Stroke& stroke);

}  // namespace platform::gdi
