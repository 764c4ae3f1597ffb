/*
 * Looks up a device context by handle and reads or changes its drawing state, answering a failure
 * value when the handle is unknown. Colours, modes and origins pass through a few shared helpers
 * that take a pointer to a DcState member, so the lookup and the failure path exist once. The clip
 * functions start from the region in force, computed in device coordinates, and convert their
 * logical arguments to match. Object selection, saved states and system colours are handed on to
 * the Gdi service, which owns the contexts.
 */
#include "platform/gdi/dc_api.h"

#include "platform/gdi/gdi_service.h"

#include <algorithm>

using platform::gdi::Box;
using platform::gdi::DcKind;
using platform::gdi::DcState;
using platform::gdi::DeviceContext;
using platform::gdi::Gdi;
using platform::gdi::Region;

namespace {

DeviceContext* dcOf(HDC hdc) { return Gdi::current().findDc(hdc); }

// Each coordinate is cut to 16 bits, so a negative one survives as two's complement: (-1, 2) packs
// to 0x0002FFFF.
DWORD packPoint(POINT p) { return static_cast<DWORD>(MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y))); }

// Sets one field of the DC's state and answers its old value (or `failed`).
template <typename T, typename Field>
T exchange(HDC hdc, Field field, T value, T failed)
{
    DeviceContext* dc = dcOf(hdc);
    if (!dc)
        return failed;
    // The old value is copied out before the write, since it is the answer the caller needs to put
    // the setting back later.
    T old = dc->state.*field;
    dc->state.*field = value;
    return old;
}

// Reads one state field through a member pointer; the caller picks a `failed` value of the field's
// own type.
template <typename T, typename Field>
T read(HDC hdc, Field field, T failed)
{
    DeviceContext* dc = dcOf(hdc);
    return dc ? dc->state.*field : failed;
}

// An unknown DC answers 0, which is also what an origin at (0, 0) packs to.
DWORD readPoint(HDC hdc, POINT DcState::*field)
{
    DeviceContext* dc = dcOf(hdc);
    return dc ? packPoint(dc->state.*field) : 0;
}

// Serves both the Set and the Offset functions: `relative` adds x and y to the stored origin,
// otherwise they replace it. Results are clamped to 16 bits, so an offset past the range stops at
// its end instead of wrapping, and the origin still fits the packed DWORD.
DWORD moveOrigin(HDC hdc, POINT DcState::*field, int x, int y, bool relative)
{
    DeviceContext* dc = dcOf(hdc);
    if (!dc)
        return 0;
    POINT& p = dc->state.*field;
    POINT old = p;
    p = relative ? POINT{clampTo16(p.x + x), clampTo16(p.y + y)} : POINT{clampTo16(x), clampTo16(y)};
    return packPoint(old);
}

// The clip the DC has now, in device coordinates: the program's, or all of
// what its target shows.
Region currentClip(Gdi& gdi, DeviceContext& dc)
{
    // A stored clip is in device coordinates already, so it must leave before the offset below.
    if (dc.state.clip)
        return *dc.state.clip;
    // The visible region is in surface coordinates; subtracting the surface origin makes it
    // relative to the DC. With the origin at (10, 20), a visible box from (10, 20) to (110, 70)
    // becomes (0, 0) to (100, 50).
    POINT origin = gdi.surfaceOrigin(dc);
    Region r;
    if (dc.kind == DcKind::Window) {
        r = dc.target.visible;
    } else if (auto* s = gdi.surfaceOf(dc)) {
        r = Region(Box{0, 0, s->width(), s->height()});
    }
    r.offset(-origin.x, -origin.y);
    return r;
}

// Converts the corners of a logical rectangle to device coordinates, the space in which
// currentClip answers.
Box deviceBox(const DeviceContext& dc, int left, int top, int right, int bottom)
{
    return Box{dc.toDeviceX(left), dc.toDeviceY(top), dc.toDeviceX(right), dc.toDeviceY(bottom)}.normalized();
}

}  // namespace

// The given DC is only checked for existence; none of its settings reach the new one.
HDC CreateCompatibleDC(HDC hdc)
{
    Gdi& gdi = Gdi::current();
    if (hdc != 0 && !gdi.findDc(hdc))
        return 0;
    return gdi.createMemoryDc();
}

BOOL DeleteDC(HDC hdc)
{
    Gdi& gdi = Gdi::current();
    DeviceContext* dc = gdi.findDc(hdc);
    // A window DC goes back with ReleaseDC or EndPaint, not DeleteDC.
    if (!dc || dc->kind != DcKind::Memory)
        return FALSE;
    return gdi.closeDc(hdc) ? TRUE : FALSE;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) { return Gdi::current().select(hdc, object); }
int SaveDC(HDC hdc) { return Gdi::current().save(hdc); }
BOOL RestoreDC(HDC hdc, int level) { return Gdi::current().restore(hdc, level) ? TRUE : FALSE; }

// The top byte is dropped on the way in, so a stored colour can't be mistaken for CLR_INVALID, the
// failure answer.
COLORREF SetTextColor(HDC hdc, COLORREF c) { return exchange(hdc, &DcState::textColor, c & 0x00FFFFFF, CLR_INVALID); }
COLORREF GetTextColor(HDC hdc) { return read(hdc, &DcState::textColor, COLORREF{0}); }
COLORREF SetBkColor(HDC hdc, COLORREF c) { return exchange(hdc, &DcState::bkColor, c & 0x00FFFFFF, CLR_INVALID); }
COLORREF GetBkColor(HDC hdc) { return read(hdc, &DcState::bkColor, COLORREF{0}); }

int SetBkMode(HDC hdc, int mode)
{
    // Rejecting other modes keeps 0 out of the state, which leaves 0 free to mean failure.
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    return exchange(hdc, &DcState::bkMode, mode, 0);
}
int GetBkMode(HDC hdc) { return read(hdc, &DcState::bkMode, 0); }

int SetROP2(HDC hdc, int mode)
{
    // The raster operations form one run from R2_BLACK to R2_WHITE, so a range check covers them,
    // and 0 lies outside it.
    if (mode < R2_BLACK || mode > R2_WHITE)
        return 0;
    return exchange(hdc, &DcState::rop2, mode, 0);
}
int GetROP2(HDC hdc) { return read(hdc, &DcState::rop2, 0); }

UINT SetTextAlign(HDC hdc, UINT align) { return exchange(hdc, &DcState::textAlign, align, UINT{0}); }
UINT GetTextAlign(HDC hdc) { return read(hdc, &DcState::textAlign, UINT{0}); }

DWORD SetViewportOrg(HDC hdc, int x, int y) { return moveOrigin(hdc, &DcState::viewportOrg, x, y, false); }
DWORD GetViewportOrg(HDC hdc) { return readPoint(hdc, &DcState::viewportOrg); }
DWORD OffsetViewportOrg(HDC hdc, int dx, int dy) { return moveOrigin(hdc, &DcState::viewportOrg, dx, dy, true); }
DWORD SetWindowOrg(HDC hdc, int x, int y) { return moveOrigin(hdc, &DcState::windowOrg, x, y, false); }
DWORD GetWindowOrg(HDC hdc) { return readPoint(hdc, &DcState::windowOrg); }
DWORD OffsetWindowOrg(HDC hdc, int dx, int dy) { return moveOrigin(hdc, &DcState::windowOrg, dx, dy, true); }
DWORD SetBrushOrg(HDC hdc, int x, int y) { return moveOrigin(hdc, &DcState::brushOrg, x, y, false); }
DWORD GetBrushOrg(HDC hdc) { return readPoint(hdc, &DcState::brushOrg); }

BOOL LPtoDP(HDC hdc, POINT* points, int count)
{
    DeviceContext* dc = dcOf(hdc);
    if (!dc || !points || count < 0)
        return FALSE;
    // Converts in place. With a window origin x of 10 and a viewport origin x of 100, logical 15
    // becomes 15 - 10 + 100 = 105. A count of 0 succeeds and touches nothing.
    for (int i = 0; i < count; ++i)
        points[i] = {clampTo16(dc->toDeviceX(points[i].x)), clampTo16(dc->toDeviceY(points[i].y))};
    return TRUE;
}

BOOL DPtoLP(HDC hdc, POINT* points, int count)
{
    DeviceContext* dc = dcOf(hdc);
    if (!dc || !points || count < 0)
        return FALSE;
    for (int i = 0; i < count; ++i)
        points[i] = {clampTo16(dc->toLogicalX(points[i].x)), clampTo16(dc->toLogicalY(points[i].y))};
    return TRUE;
}

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom)
{
    Gdi& gdi = Gdi::current();
    DeviceContext* dc = gdi.findDc(hdc);
    if (!dc)
        return ERROR;
    // The first clip call on an unclipped DC starts from its whole visible area and stores the
    // result as the program's clip. Being in device coordinates, that clip stays put when the
    // origins change later.
    Region clip = currentClip(gdi, *dc);
    clip.intersect(deviceBox(*dc, left, top, right, bottom));
    dc->state.clip = clip;
    return clip.complexity();
}

int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom)
{
    Gdi& gdi = Gdi::current();
    DeviceContext* dc = gdi.findDc(hdc);
    if (!dc)
        return ERROR;
    // Works on a copy and stores it back, so the DC gains a clip of its own even if it had none.
    Region clip = currentClip(gdi, *dc);
    clip.subtract(deviceBox(*dc, left, top, right, bottom));
    dc->state.clip = clip;
    return clip.complexity();
}

int GetClipBox(HDC hdc, RECT* rect)
{
    Gdi& gdi = Gdi::current();
    DeviceContext* dc = gdi.findDc(hdc);
    if (!dc || !rect)
        return ERROR;
    // Only asks for the region and stores nothing, so an unclipped DC stays unclipped. The bounds
    // go back to logical coordinates, while the answer describes the shape of the region itself.
    Region clip = currentClip(gdi, *dc);
    Box b = clip.bounds();
    *rect =
        Box{dc->toLogicalX(b.left), dc->toLogicalY(b.top), dc->toLogicalX(b.right), dc->toLogicalY(b.bottom)}.toRect();
    return clip.complexity();
}

BOOL PtVisible(HDC hdc, int x, int y)
{
    Gdi& gdi = Gdi::current();
    DeviceContext* dc = gdi.findDc(hdc);
    if (!dc)
        return FALSE;
    return currentClip(gdi, *dc).contains(dc->toDeviceX(x), dc->toDeviceY(y)) ? TRUE : FALSE;
}

BOOL RectVisible(HDC hdc, const RECT* rect)
{
    Gdi& gdi = Gdi::current();
    DeviceContext* dc = gdi.findDc(hdc);
    if (!dc || !rect)
        return FALSE;
    return currentClip(gdi, *dc).intersects(deviceBox(*dc, rect->left, rect->top, rect->right, rect->bottom)) ? TRUE
                                                                                                              : FALSE;
}

int GetDeviceCaps(HDC hdc, int index)
{
    using namespace platform::gdi;
    if (!Gdi::current().findDc(hdc))
        return 0;
    // Every DC here draws on a screen-like 24-bit device.
    constexpr int kMillimetresPerInchTimes10 = 254;
    switch (index) {
    case DRIVERVERSION: return 0x030A;
    case TECHNOLOGY: return DT_RASDISPLAY;
    // Pixels to millimetres in whole numbers: 25.4 mm per inch is held as 254, and the dpi is
    // multiplied by 10 to match. At 96 dpi, 640 pixels would give 640 * 254 / 960 = 169.
    case HORZSIZE: return kScreenWidthPx * kMillimetresPerInchTimes10 / (kLogicalDpi * 10);
    case VERTSIZE: return kScreenHeightPx * kMillimetresPerInchTimes10 / (kLogicalDpi * 10);
    case HORZRES: return kScreenWidthPx;
    case VERTRES: return kScreenHeightPx;
    case BITSPIXEL: return kScreenBitsPerPixel;
    case PLANES: return 1;
    case NUMBRUSHES: return -1;
    case NUMPENS: return -1;
    case NUMFONTS: return 0;
    case NUMCOLORS: return -1;  // more colours than a palette holds
    case ASPECTX: return 36;    // square pixels, the VGA values
    case ASPECTY: return 36;
    // The diagonal of a 36 by 36 pixel: the square root of 2592 is 50.9, rounded to 51.
    case ASPECTXY: return 51;
    case LOGPIXELSX: return kLogicalDpi;
    case LOGPIXELSY: return kLogicalDpi;
    case RASTERCAPS: return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV;
    case CLIPCAPS: return 1;
    case COLORRES: return 24;
    default: return 0;
    }
}

COLORREF GetSysColor(int index) { return Gdi::current().colors().get(index); }

void SetSysColors(int count, const int* indices, const COLORREF* colors)
{
    if (!indices || !colors)
        return;
    // Both arrays must hold `count` entries, paired by position; a count of 0 or less changes
    // nothing.
    Gdi& gdi = Gdi::current();
    for (int i = 0; i < count; ++i)
        gdi.setSystemColor(indices[i], colors[i]);
}

COLORREF GetNearestColor(HDC hdc, COLORREF color)
{
    Gdi& gdi = Gdi::current();
    DeviceContext* dc = gdi.findDc(hdc);
    if (!dc)
        return CLR_INVALID;
    // The answer depends on the surface the DC draws on; without one, only the top byte is
    // dropped.
    platform::gdi::Surface* s = gdi.surfaceOf(*dc);
    return s ? s->store(color) : color & 0x00FFFFFF;
}
