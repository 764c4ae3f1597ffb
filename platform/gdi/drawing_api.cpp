/*
 * Draws lines, shapes, pixels and blits into the surface behind a device context. Calls that touch
 * pixels go through begin, which turns the handle into a Drawing: the DC, its canvas and the
 * surface position of its device origin. Logical coordinates are then mapped to surface
 * coordinates once, and the shapes and blits work in surface coordinates from there on. Calls that
 * just read or change the DC's state look the DC up directly and so need no canvas. The current
 * position lives in that state and is shared by MoveTo, MoveToEx and LineTo; pen, brush, raster
 * mode and background colour are taken from it too.
 */
#include "platform/gdi/drawing_api.h"

#include "platform/gdi/gdi_service.h"
#include "platform/gdi/raster_ops.h"
#include "platform/gdi/shapes.h"

#include <algorithm>
#include <vector>

using platform::gdi::Box;
using platform::gdi::Canvas;
using platform::gdi::DeviceContext;
using platform::gdi::Gdi;
using platform::gdi::Paint;
using platform::gdi::Stroke;
using platform::gdi::Surface;

namespace {

// One drawing call on one DC: the DC, its canvas and the way from logical
// coordinates to surface coordinates.
struct Drawing {
    Gdi& gdi;
    // Held by reference, so a change made through it, such as LineTo's new position, lasts beyond
    // the call. A Drawing must not outlive the DC it was made from.
    DeviceContext& dc;
    Canvas canvas;
    POINT origin;

    // With a window origin of 10, a viewport origin of 5 and the device origin at surface column
    // 100, logical x 30 is device 25 and surface 125.
    int sx(int logicalX) const { return dc.toDeviceX(logicalX) + origin.x; }
    int sy(int logicalY) const { return dc.toDeviceY(logicalY) + origin.y; }
    // Maps the two corners without ordering them: a reversed rectangle stays reversed, and callers
    // that accept one call normalized on the result.
    Box box(int left, int top, int right, int bottom) const { return {sx(left), sy(top), sx(right), sy(bottom)}; }
    Box box(const RECT& r) const { return box(r.left, r.top, r.right, r.bottom); }
};

// Empty when the handle names no DC or the DC yields no canvas. Callers test this before they draw
// or change the DC, so a failed call leaves both pixels and state as they were.
std::optional<Drawing> begin(HDC hdc)
{
    Gdi& gdi = Gdi::current();
    DeviceContext* dc = gdi.findDc(hdc);
    if (!dc)
        return std::nullopt;
    auto canvas = gdi.canvas(*dc);
    if (!canvas)
        return std::nullopt;
    return Drawing{gdi, *dc, std::move(*canvas), gdi.surfaceOrigin(*dc)};
}

// Keeps the low 16 bits of both coordinates, so negative values survive as two's complement: (-1,
// 2) packs as 0x0002FFFF.
DWORD packPoint(POINT p) { return static_cast<DWORD>(MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y))); }

void frameBox(Canvas& canvas, const Box& b, const Paint& paint, int rop2)
{
    if (b.empty())
        return;
    // The top and bottom rows take the full width and the side columns leave those rows out, so no
    // corner is painted twice. The tests on height and width keep a frame one pixel thick from
    // painting the same edge again.
    canvas.fill({b.left, b.top, b.right, b.top + 1}, paint, rop2);
    if (b.height() > 1)
        canvas.fill({b.left, b.bottom - 1, b.right, b.bottom}, paint, rop2);
    canvas.fill({b.left, b.top + 1, b.left + 1, b.bottom - 1}, paint, rop2);
    if (b.width() > 1)
        canvas.fill({b.right - 1, b.top + 1, b.right, b.bottom - 1}, paint, rop2);
}

// The colour a source pixel brings to a blit, converted between
// monochrome and colour the Windows way: a monochrome source paints its
// black in the destination's text colour and its white in its background
// colour; a colour source going to monochrome is white where it has the
// source's background colour.
COLORREF sourceColor(COLORREF pixel, const Surface& from, const DeviceContext& fromDc, const Surface& to,
                     const DeviceContext& toDc)
{
    if (from.monochrome() && !to.monochrome())
        return pixel == Surface::kWhite ? toDc.state.bkColor : toDc.state.textColor;
    // Just an exact match with the background colour turns white; a colour that differs by a
    // single step becomes black.
    if (!from.monochrome() && to.monochrome())
        return pixel == fromDc.state.bkColor ? Surface::kWhite : Surface::kBlack;
    // Both sides are of the same kind, so the pixel passes unchanged and the colours of the two
    // DCs play no part.
    return pixel;
}

}  // namespace

DWORD MoveTo(HDC hdc, int x, int y)
{
    DeviceContext* dc = Gdi::current().findDc(hdc);
    // 0 is also how a previous position of (0, 0) packs; a caller that must tell a bad handle
    // apart uses MoveToEx, which answers FALSE.
    if (!dc)
        return 0;
    POINT old = dc->state.position;
    // The position is stored in logical coordinates, so changing an origin afterwards also moves
    // the place where the next line starts.
    dc->state.position = {clampTo16(x), clampTo16(y)};
    return packPoint(old);
}

BOOL MoveToEx(HDC hdc, int x, int y, POINT* previous)
{
    DeviceContext* dc = Gdi::current().findDc(hdc);
    if (!dc)
        return FALSE;
    if (previous)
        *previous = dc->state.position;
    dc->state.position = {clampTo16(x), clampTo16(y)};
    return TRUE;
}

DWORD GetCurrentPosition(HDC hdc)
{
    DeviceContext* dc = Gdi::current().findDc(hdc);
    return dc ? packPoint(dc->state.position) : 0;
}

BOOL LineTo(HDC hdc, int x, int y)
{
    auto d = begin(hdc);
    if (!d)
        return FALSE;
    POINT from = d->dc.state.position;
    if (auto stroke = d->gdi.penStroke(d->dc))
        platform::gdi::drawLine(d->canvas, d->sx(from.x), d->sy(from.y), d->sx(x), d->sy(y), *stroke);
    // The position moves even when the pen draws nothing, so the next LineTo of a chain still
    // starts at the right point.
    d->dc.state.position = {clampTo16(x), clampTo16(y)};
    return TRUE;
}

BOOL Polyline(HDC hdc, const POINT* points, int count)
{
    // One point makes no segment. Unlike LineTo, this function neither starts from the current
    // position nor moves it.
    if (!points || count < 2)
        return FALSE;
    auto d = begin(hdc);
    if (!d)
        return FALSE;
    // A segment leaves out its end pixel and the next one starts on it, so inner joints are drawn
    // once and the very last point stays unpainted.
    if (auto stroke = d->gdi.penStroke(d->dc))
        for (int i = 1; i < count; ++i)
            platform::gdi::drawLine(d->canvas, d->sx(points[i - 1].x), d->sy(points[i - 1].y), d->sx(points[i].x),
                                    d->sy(points[i].y), *stroke);
    return TRUE;
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom)
{
    auto d = begin(hdc);
    if (!d)
        return FALSE;
    // Corners may come in either order. A rectangle without area counts as drawn, not as an error.
    Box b = d->box(left, top, right, bottom).normalized();
    if (b.empty())
        return TRUE;
    Paint brush = d->gdi.brushPaint(d->dc, d->dc.state.brush);
    int rop2 = d->dc.state.rop2;
    auto stroke = d->gdi.penStroke(d->dc);
    if (!stroke) {
        // Without a pen the filled area is one pixel narrower and shorter.
        d->canvas.fill({b.left, b.top, b.right - 1, b.bottom - 1}, brush, rop2);
        return TRUE;
    }
    // The fill stays inside the one-pixel border that the outline covers: for a box from 0 to 10
    // it paints columns 1 to 8. It comes first, so a wider pen draws over it.
    d->canvas.fill({b.left + 1, b.top + 1, b.right - 1, b.bottom - 1}, brush, rop2);
    int r = b.right - 1, btm = b.bottom - 1;
    // In a box one pixel wide or high the opposite sides fall on the same pixels, so a single line
    // replaces the four. It runs to right or bottom, one past the last pixel, because the line
    // leaves its end out: a box 1 wide with rows 0 to 5 is drawn from row 0 towards row 5 and
    // paints rows 0 to 4.
    if (b.width() == 1 || b.height() == 1) {
        platform::gdi::drawLine(d->canvas, b.left, b.top, b.width() == 1 ? b.left : b.right,
                                b.height() == 1 ? b.top : b.bottom, *stroke);
        return TRUE;
    }
    // Four sides, each without its last pixel, so every corner is drawn once.
    platform::gdi::drawLine(d->canvas, b.left, b.top, r, b.top, *stroke);
    platform::gdi::drawLine(d->canvas, r, b.top, r, btm, *stroke);
    platform::gdi::drawLine(d->canvas, r, btm, b.left, btm, *stroke);
    platform::gdi::drawLine(d->canvas, b.left, btm, b.left, b.top, *stroke);
    return TRUE;
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom)
{
    auto d = begin(hdc);
    if (!d)
        return FALSE;
    Box b = d->box(left, top, right, bottom).normalized();
    auto stroke = d->gdi.penStroke(d->dc);
    if (!stroke)
        b = {b.left, b.top, b.right - 1, b.bottom - 1};  // as Rectangle: one pixel smaller without a pen
    // Tested after the shrinking above, since a box one pixel wide has nothing left once the pen
    // is gone.
    if (b.empty())
        return TRUE;
    Paint brush = d->gdi.brushPaint(d->dc, d->dc.state.brush);
    int rop2 = d->dc.state.rop2;
    // The outline is what lies between the ellipse and the one inset by the pen's width.
    int w = stroke ? stroke->width : 0;
    // A pen 3 wide on a box from 0 to 20 leaves an inner ellipse from 3 to 17. Without a pen the
    // inset is 0, both ellipses coincide and the pen spans below are empty.
    Box inner{b.left + w, b.top + w, b.right - w, b.bottom - w};
    Paint pen = stroke ? Paint::solidColor(stroke->color) : Paint::none();
    int penRop = stroke ? stroke->rop2 : rop2;
    // Rows outside the clip's bounds are skipped up front, which spares the work on a large
    // ellipse of which little shows.
    Box rows = b.intersect(d->canvas.clip().bounds());
    for (int y = rows.top; y < rows.bottom; ++y) {
        auto outer = platform::gdi::ellipseRow(b, y);
        if (!outer)
            continue;
        auto in = platform::gdi::ellipseRow(inner, y);
        if (!in) {
            // The row crosses the outer ellipse but misses the inner one, as near the top and
            // bottom, so with a pen it is outline from end to end.
            d->canvas.fill({outer->first, y, outer->second, y + 1}, stroke ? pen : brush, stroke ? penRop : rop2);
            continue;
        }
        // The row splits into three spans, pen, brush and pen, that meet without overlapping, so
        // no pixel goes through a raster mode twice.
        d->canvas.fill({in->first, y, in->second, y + 1}, brush, rop2);
        d->canvas.fill({outer->first, y, in->first, y + 1}, pen, penRop);
        d->canvas.fill({in->second, y, outer->second, y + 1}, pen, penRop);
    }
    return TRUE;
}

BOOL Polygon(HDC hdc, const POINT* points, int count)
{
    if (!points || count < 2)
        return FALSE;
    auto d = begin(hdc);
    if (!d)
        return FALSE;
    std::vector<std::pair<int, int>> pts;
    // Starts without area at the first vertex and grows to one past the outermost ones, so that
    // the rows of the lowest vertices are scanned as well.
    Box bounds{d->sx(points[0].x), d->sy(points[0].y), d->sx(points[0].x), d->sy(points[0].y)};
    for (int i = 0; i < count; ++i) {
        int x = d->sx(points[i].x), y = d->sy(points[i].y);
        pts.emplace_back(x, y);
        bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1),
                  std::max(bounds.bottom, y + 1)};
    }
    Paint brush = d->gdi.brushPaint(d->dc, d->dc.state.brush);
    if (brush.paints()) {
        bool winding = d->dc.state.polyFillMode == WINDING;
        Box rows = bounds.intersect(d->canvas.clip().bounds());
        // A row can yield several spans, as where a concave shape is crossed more than once; the
        // fill mode decides which of the stretches between crossings are inside.
        for (int y = rows.top; y < rows.bottom; ++y)
            for (auto [from, to] : platform::gdi::polygonRow(pts, y, winding))
                d->canvas.fill({from, y, to, y + 1}, brush, d->dc.state.rop2);
    }
    if (auto stroke = d->gdi.penStroke(d->dc))
        for (size_t i = 0; i < pts.size(); ++i) {
            auto [x0, y0] = pts[i];
            // The index wraps to close the figure: with 4 points, the last segment runs from point
            // 3 back to point 0.
            auto [x1, y1] = pts[(i + 1) % pts.size()];
            platform::gdi::drawLine(d->canvas, x0, y0, x1, y1, *stroke);
        }
    return TRUE;
}

int SetPolyFillMode(HDC hdc, int mode)
{
    DeviceContext* dc = Gdi::current().findDc(hdc);
    // An unknown mode leaves the state alone. 0 can stand for failure because neither mode has
    // that value.
    if (!dc || (mode != ALTERNATE && mode != WINDING))
        return 0;
    int old = dc->state.polyFillMode;
    dc->state.polyFillMode = mode;
    return old;
}

int GetPolyFillMode(HDC hdc)
{
    DeviceContext* dc = Gdi::current().findDc(hdc);
    return dc ? dc->state.polyFillMode : 0;
}

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush)
{
    if (!rect)
        return 0;
    auto d = begin(hdc);
    if (!d || !d->gdi.findAs<platform::gdi::BrushObject>(brush))
        return 0;
    // Painted with R2_COPYPEN whatever raster mode the DC has, and with the brush handed in; the
    // selected brush is neither used nor replaced.
    d->canvas.fill(d->box(*rect), d->gdi.brushPaint(d->dc, brush), R2_COPYPEN);
    return 1;
}

int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush)
{
    if (!rect)
        return 0;
    auto d = begin(hdc);
    if (!d || !d->gdi.findAs<platform::gdi::BrushObject>(brush))
        return 0;
    frameBox(d->canvas, d->box(*rect), d->gdi.brushPaint(d->dc, brush), R2_COPYPEN);
    return 1;
}

void InvertRect(HDC hdc, const RECT* rect)
{
    if (!rect)
        return;
    // R2_NOT looks at the destination alone, so the colour given here has no effect.
    if (auto d = begin(hdc))
        d->canvas.fill(d->box(*rect), Paint::solidColor(0), R2_NOT);
}

void DrawFocusRect(HDC hdc, const RECT* rect)
{
    if (!rect)
        return;
    auto d = begin(hdc);
    if (!d)
        return;
    Box b = d->box(*rect);
    if (b.empty())
        return;
    // Every other pixel of the frame, on a checkerboard fixed to the DC's
    // device origin, is inverted.
    Surface& s = d->canvas.surface();
    // Offsets count from the device origin, so the dots keep their places in the DC when that
    // origin lies elsewhere on the surface. With the origin at (100, 50), pixel (103, 51) gives 3
    // + 1 = 4 and is flipped, while (104, 51) gives 5 and is left. The XOR inverts the three
    // colour bytes and keeps the top byte.
    auto dot = [&](int x, int y) {
        if (((x - d->origin.x) + (y - d->origin.y)) % 2 == 0 && d->canvas.visible(x, y))
            s.put(x, y, s.at(x, y) ^ 0x00FFFFFF);
    };
    // No pixel may be visited twice, since a second flip would bring back the old colour. Hence
    // the sides skip the top and bottom rows, and a frame one pixel thick skips its second edge.
    for (int x = b.left; x < b.right; ++x) {
        dot(x, b.top);
        if (b.height() > 1)
            dot(x, b.bottom - 1);
    }
    for (int y = b.top + 1; y < b.bottom - 1; ++y) {
        dot(b.left, y);
        if (b.width() > 1)
            dot(b.right - 1, y);
    }
}

BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop)
{
    // There is no source to read here, so codes that need one are refused. BitBlt passes on just
    // the codes that get past this test.
    if (platform::gdi::rop3UsesSource(rop))
        return FALSE;
    auto d = begin(hdc);
    if (!d)
        return FALSE;
    // A negative width or height is accepted here because the corners are put in order; BitBlt
    // draws nothing for one.
    Box b = d->box(x, y, x + width, y + height).normalized();
    Paint brush = d->gdi.brushPaint(d->dc, d->dc.state.brush);
    bool needsPattern = platform::gdi::rop3UsesPattern(rop);
    if (needsPattern && !brush.paints())
        return TRUE;
    BYTE index = platform::gdi::rop3Index(rop);
    Surface& s = d->canvas.surface();
    COLORREF bk = d->dc.state.bkColor;
    d->canvas.forEach(b, [&](int px, int py) {
        COLORREF p = 0;
        // Where the brush reports no colour for a pixel, the DC's background colour is used,
        // without regard to the background mode.
        if (needsPattern && !brush.colorAt(px, py, p))
            p = bk;
        s.put(px, py, platform::gdi::applyRop3(index, p, 0, s.at(px, py)));
    });
    return TRUE;
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop)
{
    if (!platform::gdi::rop3UsesSource(rop))
        return PatBlt(dest, x, y, width, height, rop);
    auto d = begin(dest);
    if (!d)
        return FALSE;
    Gdi& gdi = d->gdi;
    DeviceContext* srcDc = gdi.findDc(source);
    if (!srcDc)
        return FALSE;
    Surface* from = gdi.surfaceOf(*srcDc);
    // A source DC without a surface is a failure, while a width or height of 0 or less is a
    // success with nothing to draw.
    if (!from || width <= 0 || height <= 0)
        return from ? TRUE : FALSE;
    POINT srcOrigin = gdi.surfaceOrigin(*srcDc);
    // Only the part the destination can show is taken, and it is taken
    // first: source and destination may be the same surface.
    int toX = d->sx(x), toY = d->sy(y);
    Box area = Box{toX, toY, toX + width, toY + height}.intersect(d->canvas.clip().bounds());
    if (area.empty())
        return TRUE;
    // The constant step from a destination pixel to its source pixel: with the source at column 40
    // and the destination at 100, fromX is -60, and column 105 reads column 45.
    int fromX = srcDc->toDeviceX(sourceX) + srcOrigin.x - toX, fromY = srcDc->toDeviceY(sourceY) + srcOrigin.y - toY;
    Surface& to = d->canvas.surface();
    // Holds the copy row by row. CLR_INVALID marks cells the source does not cover, and the second
    // pass leaves their destination pixels untouched.
    std::vector<COLORREF> taken(static_cast<size_t>(area.width()) * area.height(), CLR_INVALID);
    auto cell = [&](int px, int py) -> COLORREF& {
        return taken[static_cast<size_t>(py - area.top) * area.width() + (px - area.left)];
    };
    // Colours are converted while being read, so the raster operation below combines values that
    // already suit the destination.
    for (int py = area.top; py < area.bottom; ++py)
        for (int px = area.left; px < area.right; ++px)
            if (from->contains(fromX + px, fromY + py))
                cell(px, py) = sourceColor(from->at(fromX + px, fromY + py), *from, *srcDc, to, d->dc);

    Paint brush = gdi.brushPaint(d->dc, d->dc.state.brush);
    bool needsPattern = platform::gdi::rop3UsesPattern(rop);
    BYTE index = platform::gdi::rop3Index(rop);
    COLORREF bk = d->dc.state.bkColor;
    d->canvas.forEach(area, [&](int px, int py) {
        COLORREF src = cell(px, py);
        if (src == CLR_INVALID)
            return;  // outside the source surface: nothing to bring
        COLORREF p = 0;
        if (needsPattern && !brush.colorAt(px, py, p))
            p = bk;
        to.put(px, py, platform::gdi::applyRop3(index, p, src, to.at(px, py)));
    });
    return TRUE;
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color)
{
    auto d = begin(hdc);
    if (!d)
        return CLR_INVALID;
    int px = d->sx(x), py = d->sy(y);
    if (!d->canvas.visible(px, py))
        return CLR_INVALID;
    Surface& s = d->canvas.surface();
    s.put(px, py, color);
    // Reads the pixel back, so the caller learns what the surface holds and not merely what was
    // asked for.
    return s.at(px, py);
}

COLORREF GetPixel(HDC hdc, int x, int y)
{
    auto d = begin(hdc);
    if (!d)
        return CLR_INVALID;
    int px = d->sx(x), py = d->sy(y);
    if (!d->canvas.visible(px, py))
        return CLR_INVALID;
    return d->canvas.surface().at(px, py);
}
