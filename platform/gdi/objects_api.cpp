/*
 * Checks and normalises the arguments of the Win16 object calls, wraps them in pen, brush, font or
 * bitmap records, and registers these with the current Gdi, which issues the handle. Refused
 * arguments answer 0 before anything is registered. The indirect and direct forms of a call share
 * one implementation, so their checks agree. GetObject goes the other way, picking the record by
 * the object's kind and copying it out.
 */
#include "platform/gdi/objects_api.h"

#include "platform/gdi/gdi_service.h"

#include <algorithm>
#include <cstring>

using platform::gdi::BitmapObject;
using platform::gdi::BrushObject;
using platform::gdi::FontObject;
using platform::gdi::Gdi;
using platform::gdi::GdiAllocation;
using platform::gdi::GdiObject;
using platform::gdi::ObjectKind;
using platform::gdi::PenObject;
using platform::gdi::PixelFormat;
using platform::gdi::Surface;

namespace {

// Bitmaps larger than this many pixels are refused as out of memory; a
// 16-bit program could never have asked for more than a few megabytes.
constexpr long kMaxBitmapPixels = 16L * 1024 * 1024;

// Each side must fit the signed 16-bit fields of BITMAP, and the area is capped as well: 4096 x
// 4096 is just allowed, 4097 x 4096 is not. The sides are tested first, so the product is at most
// 32767 x 32767, which fits even a 32-bit long.
bool sizeAllowed(int width, int height)
{
    return width > 0 && height > 0 && width <= 32767 && height <= 32767 &&
           static_cast<long>(width) * height <= kMaxBitmapPixels;
}

// Rows of Win16 bitmap bits are padded to whole 16-bit words.
int rowBytes(int width, int bitsPerPixel) { return ((width * bitsPerPixel + 15) / 16) * 2; }

// The caller must supply height times stride bytes, since no length is passed to check against.
// The stride includes padding: a 24-bit row 3 pixels wide has 9 bytes of colour but takes 10, and
// a 1-bit row 17 pixels wide takes 4.
void loadBits(Surface& s, const BYTE* bits, int bitsPerPixel)
{
    int stride = rowBytes(s.width(), bitsPerPixel);
    for (int y = 0; y < s.height(); ++y) {
        const BYTE* row = bits + static_cast<ptrdiff_t>(y) * stride;
        for (int x = 0; x < s.width(); ++x) {
            // The leftmost pixel is the highest bit of its byte: x = 10 reads byte 1, shifted
            // right by 5. Colour bytes are stored blue first, hence the reversed indices.
            if (bitsPerPixel == 1)
                s.put(x, y, ((row[x >> 3] >> (7 - (x & 7))) & 1) ? Surface::kWhite : Surface::kBlack);
            else
                s.put(x, y, RGB(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]));
        }
    }
}

HBRUSH addBrush(BrushObject brush)
{
    GdiObject o;
    o.kind = ObjectKind::Brush;
    o.data = std::move(brush);
    return Gdi::current().add(std::move(o), GdiAllocation::Brush);
}

// A null buffer asks for the size and ignores the size argument. Otherwise a short buffer gets the
// leading part of the record, and a negative size copies nothing and answers 0.
template <typename T>
int copyOut(const T& record, int size, void* buffer)
{
    if (!buffer)
        return static_cast<int>(sizeof(T));
    int n = std::clamp(size, 0, static_cast<int>(sizeof(T)));
    std::memcpy(buffer, &record, static_cast<size_t>(n));
    return n;
}

}  // namespace

HPEN CreatePenIndirect(const LOGPEN* pen)
{
    if (!pen || pen->lopnStyle > static_cast<UINT>(PS_INSIDEFRAME))
        return 0;
    GdiObject o;
    o.kind = ObjectKind::Pen;
    PenObject p;
    p.logPen = *pen;
    // Dropping the high byte keeps palette flags out of the stored colour, so GetObject reports
    // plain RGB.
    p.logPen.lopnColor &= 0x00FFFFFF;
    // A negative width becomes 0, and y is cleared because only x carries the width.
    p.logPen.lopnWidth.x = std::max<int16_t>(0, p.logPen.lopnWidth.x);
    p.logPen.lopnWidth.y = 0;
    o.data = p;
    return Gdi::current().add(std::move(o), GdiAllocation::Pen);
}

HPEN CreatePen(int style, int width, COLORREF color)
{
    if (style < 0)
        return 0;
    // Clamping before the cast keeps a large width large: 40000 becomes 32767 instead of wrapping
    // to a negative number.
    LOGPEN pen{static_cast<UINT>(style), {static_cast<int16_t>(std::clamp(width, 0, 32767)), 0}, color};
    return CreatePenIndirect(&pen);
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    BrushObject b;
    b.logBrush = {BS_SOLID, color & 0x00FFFFFF, 0};
    return addBrush(std::move(b));
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color)
{
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS)
        return 0;
    BrushObject b;
    b.logBrush = {BS_HATCHED, color & 0x00FFFFFF, static_cast<int16_t>(hatch)};
    return addBrush(std::move(b));
}

HBRUSH CreatePatternBrush(HBITMAP bitmap)
{
    auto* source = Gdi::current().findAs<BitmapObject>(bitmap);
    if (!source)
        return 0;
    const Surface& from = *source->surface;
    // A bitmap smaller than 8 pixels on a side gives a correspondingly smaller tile, so the copy
    // never reads outside the source.
    int w = std::min(8, from.width()), h = std::min(8, from.height());
    auto tile = std::make_shared<Surface>(w, h, from.format());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            tile->put(x, y, from.at(x, y));
    BrushObject b;
    // The handle is kept as the record's lbHatch for GetObject to report; the pixels come from the
    // tile. A handle above 32767 is stored as a negative number, which CreateBrushIndirect casts
    // back.
    b.logBrush = {BS_PATTERN, 0, static_cast<int16_t>(bitmap)};
    b.pattern = std::move(tile);
    return addBrush(std::move(b));
}

// The meaning of lbHatch depends on the style: a hatch index for BS_HATCHED, a bitmap handle for
// BS_PATTERN, and ignored for the others.
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush)
{
    if (!brush)
        return 0;
    switch (brush->lbStyle) {
    case BS_SOLID: return CreateSolidBrush(brush->lbColor);
    case BS_HATCHED: return CreateHatchBrush(brush->lbHatch, brush->lbColor);
    case BS_PATTERN: return CreatePatternBrush(static_cast<HBITMAP>(brush->lbHatch));
    case BS_NULL: {
        BrushObject b;
        b.logBrush = {BS_NULL, 0, 0};
        return addBrush(std::move(b));
    }
    default: return 0;
    }
}

HFONT CreateFontIndirect(const LOGFONT* font)
{
    if (!font)
        return 0;
    GdiObject o;
    o.kind = ObjectKind::Font;
    FontObject f;
    f.logFont = *font;
    // The caller's name may fill all 32 bytes without a terminator; ending it here bounds later
    // string reads, at the cost of the last character.
    f.logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    o.data = std::move(f);
    return Gdi::current().add(std::move(o), GdiAllocation::Font);
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                 BYTE strikeOut, BYTE charSet, BYTE outputPrecision, BYTE clipPrecision, BYTE quality,
                 BYTE pitchAndFamily, LPCSTR faceName)
{
    // Zeroing the record matters for the name: strncpy writes at most 31 bytes, so the last one
    // stays zero, and a null faceName leaves an empty name.
    LOGFONT lf{};
    lf.lfHeight = clampTo16(height);
    lf.lfWidth = clampTo16(width);
    lf.lfEscapement = clampTo16(escapement);
    lf.lfOrientation = clampTo16(orientation);
    lf.lfWeight = clampTo16(weight);
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeOut;
    lf.lfCharSet = charSet;
    lf.lfOutPrecision = outputPrecision;
    lf.lfClipPrecision = clipPrecision;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = pitchAndFamily;
    if (faceName)
        std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    // The format is settled here, so loadBits only has to tell 1 bit from 24.
    if (planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 24) || !sizeAllowed(width, height))
        return 0;
    auto format = bitsPerPixel == 1 ? PixelFormat::Monochrome : PixelFormat::Color;
    // Without bits the contents are black, as a fresh Windows bitmap's often are.
    auto surface = std::make_shared<Surface>(width, height, format, Surface::kBlack);
    if (bits)
        loadBits(*surface, static_cast<const BYTE*>(bits), static_cast<int>(bitsPerPixel));
    return Gdi::current().addBitmap(std::move(surface));
}

HBITMAP CreateBitmapIndirect(const BITMAP* bitmap)
{
    if (!bitmap)
        return 0;
    // bmWidthBytes and bmType are not consulted: rows are read at the stride worked out from the
    // width and depth.
    return CreateBitmap(bitmap->bmWidth, bitmap->bmHeight, bitmap->bmPlanes, bitmap->bmBitsPixel, bitmap->bmBits);
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height)
{
    Gdi& gdi = Gdi::current();
    auto* dc = gdi.findDc(hdc);
    if (!dc || !sizeAllowed(width, height))
        return 0;
    Surface* target = gdi.surfaceOf(*dc);
    // A DC without a surface gets a colour bitmap.
    auto format = target ? target->format() : PixelFormat::Color;
    return gdi.addBitmap(std::make_shared<Surface>(width, height, format, Surface::kBlack));
}

BOOL DeleteObject(HGDIOBJ object) { return Gdi::current().remove(object); }

int GetObject(HGDIOBJ object, int size, void* buffer)
{
    GdiObject* o = Gdi::current().find(object);
    if (!o)
        return 0;
    switch (o->kind) {
    case ObjectKind::Pen: return copyOut(std::get<PenObject>(o->data).logPen, size, buffer);
    case ObjectKind::Brush: return copyOut(std::get<BrushObject>(o->data).logBrush, size, buffer);
    case ObjectKind::Font: return copyOut(std::get<FontObject>(o->data).logFont, size, buffer);
    case ObjectKind::Bitmap: {
        const Surface& s = *std::get<BitmapObject>(o->data).surface;
        // The depth follows from the surface's format, and the row size from the same formula
        // loadBits uses: 10 pixels wide reports 2 bytes for monochrome and 30 for colour.
        int bpp = s.monochrome() ? 1 : 24;
        BITMAP bm{0,
                  static_cast<int16_t>(s.width()),
                  static_cast<int16_t>(s.height()),
                  static_cast<int16_t>(rowBytes(s.width(), bpp)),
                  1,
                  static_cast<BYTE>(bpp),
                  nullptr};
        return copyOut(bm, size, buffer);
    }
    }
    return 0;
}

HGDIOBJ GetStockObject(int index) { return Gdi::current().stock(index); }

BOOL UnrealizeObject(HGDIOBJ object)
{
    // Brushes are lined up with the DC's origin each time they are used, so
    // there is nothing to reset; the call only checks the handle.
    return Gdi::current().find(object) ? TRUE : FALSE;
}
