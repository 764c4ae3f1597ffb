#include "platform/gdi/canvas.h"

#include "platform/gdi/raster_ops.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace platform::gdi {

Canvas::Canvas(Surface& surface, Region clip) : surface_(surface), clip_(std::move(clip))
{
    // After this a point inside the clip is also on the surface, so plot and fill need no separate
    // bounds check.
    clip_.intersect(Box{0, 0, surface.width(), surface.height()});
}

void Canvas::plot(int x, int y, COLORREF c, int rop2)
{
    if (!clip_.contains(x, y))
        return;
    surface_.put(x, y, applyRop2(rop2, c, surface_.at(x, y)));
}

void Canvas::fill(const Box& box, const Paint& paint, int rop2)
{
    if (!paint.paints())
        return;
    if (paint.kind == Paint::Kind::Solid && rop2 == 13) {
        // The common case, a copy of one colour, goes a row at a time.
        const COLORREF c = surface_.store(paint.solid);
        for (const Box& clipBox : clip_.boxes()) {
            Box b = clipBox.intersect(box);
            if (b.empty())
                continue;
            // The first row is filled pixel by pixel, the others copied
            // from it whole, which goes at the speed of memory.
            const COLORREF* first = surface_.row(b.top) + b.left;
            const size_t width = static_cast<size_t>(b.right - b.left);
            std::fill_n(surface_.row(b.top) + b.left, width, c);
            for (int y = b.top + 1; y < b.bottom; ++y)
                std::memcpy(surface_.row(y) + b.left, first, width * sizeof(COLORREF));
        }
        return;
    }
    forEach(box, [&](int x, int y) {
        COLORREF c;
        if (paint.colorAt(x, y, c))
            surface_.put(x, y, applyRop2(rop2, c, surface_.at(x, y)));
    });
}

void Canvas::paintMask(int x, int y, int width, int height, const uint8_t* mask, COLORREF c)
{
    const COLORREF stored = surface_.store(c);
    const Box whole{x, y, x + width, y + height};
    for (const Box& clipBox : clip_.boxes()) {
        Box b = clipBox.intersect(whole);
        if (b.empty())
            continue;
        for (int py = b.top; py < b.bottom; ++py) {
            const uint8_t* ink = mask + static_cast<size_t>(py - y) * width;
            COLORREF* out = surface_.row(py);
            for (int px = b.left; px < b.right; ++px)
                if (ink[px - x])
                    out[px] = stored;
        }
    }
}

namespace {

// Draws one point of a line: a single pixel, or a width x width square
// centred on it for a wide pen.
void stamp(Canvas& canvas, int x, int y, COLORREF c, const Stroke& stroke)
{
    if (stroke.width <= 1) {
        canvas.plot(x, y, c, stroke.rop2);
        return;
    }
    // Even widths reach one pixel further right and down: width 4 gives half = 1 and covers x - 1
    // to x + 2.
    int half = (stroke.width - 1) / 2;
    canvas.fill({x - half, y - half, x - half + stroke.width, y - half + stroke.width}, Paint::solidColor(c),
                stroke.rop2);
}

}  // namespace

void drawLine(Canvas& canvas, int x0, int y0, int x1, int y1, const Stroke& stroke)
{
    int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int steps = dx > dy ? dx : dy;  // the last pixel is not drawn
    if (steps == 0)
        return;
    if (stroke.width > 1 && (dx == 0 || dy == 0)) {
        // A wide straight line is one box: the squares of all its points,
        // filled once so that an XOR pen does not cancel itself.
        int half = (stroke.width - 1) / 2;
        // Steps back one pixel along the line's own axis to leave out the end point. From (2,5) to
        // (6,5) with width 3, lastX is 5 and the box spans x 1 to 6 and y 4 to 6.
        int lastX = x1 - sx * (dy == 0 ? 1 : 0), lastY = y1 - sy * (dx == 0 ? 1 : 0);
        Box b{std::min(x0, lastX) - half, std::min(y0, lastY) - half, std::max(x0, lastX) - half + stroke.width,
              std::max(y0, lastY) - half + stroke.width};
        canvas.fill(b, Paint::solidColor(stroke.color), stroke.rop2);
        return;
    }
    // Points too far from the clip to touch it are not painted, but the walk still passes through
    // them so that the slope and dash phase stay right where the line enters.
    Box reach = canvas.clip().bounds();
    int margin = stroke.width;
    int err = dx - dy;
    int dash = 0, run = 0;
    int x = x0, y = y0;
    for (int i = 0; i < steps; ++i) {
        bool on = true;
        if (stroke.dashCount > 0) {
            // Even entries draw and odd ones are gaps, counted in steps. With {3, 1}, three points
            // are drawn, one is skipped, and the pattern restarts.
            on = (dash % 2) == 0;
            if (++run >= stroke.dashes[static_cast<size_t>(dash)]) {
                run = 0;
                dash = (dash + 1) % stroke.dashCount;
            }
        }
        bool near = x >= reach.left - margin && x < reach.right + margin && y >= reach.top - margin &&
                    y < reach.bottom + margin;
        if (near && on)
            stamp(canvas, x, y, stroke.color, stroke);
        else if (near && stroke.fillGaps)
            stamp(canvas, x, y, stroke.gapColor, stroke);
        // Both tests use the error from before this step, so x and y can move together. From (0,0)
        // to (4,2) the points are (0,0), (1,0), (2,1) and (3,1).
        int e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            x += sx;
        }
        if (e2 < dx) {
            err += dx;
            y += sy;
        }
    }
}

}  // namespace platform::gdi
