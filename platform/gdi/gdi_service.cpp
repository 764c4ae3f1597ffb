/*
 * Keeps GDI objects and device contexts in two tables, keyed by handles drawn from the machine's
 * one allocator. A DC's state names its pen, brush, font and bitmap by handle, and each object
 * counts the current and saved states that hold it. The constructor makes the stock objects first,
 * because a new DC starts out holding some of them. From then on select, save, restore and closeDc
 * move the counts, and remove refuses an object whose count is above zero. For drawing, a DC's
 * state is turned into a clipped canvas, a paint, a stroke and a realized font.
 */
#include "platform/gdi/gdi_service.h"

#include "platform/gdi/gdi_constants.h"
#include "platform/kernel/machine.h"

#include <algorithm>
#include <cstring>

namespace platform::gdi {

namespace {

GdiObject makePen(int style, COLORREF color)
{
    GdiObject o;
    o.kind = ObjectKind::Pen;
    PenObject pen;
    pen.logPen.lopnStyle = static_cast<UINT>(style);
    // Only x carries the pen width; penStroke never reads y.
    pen.logPen.lopnWidth = {1, 0};
    pen.logPen.lopnColor = color;
    o.data = pen;
    return o;
}

GdiObject makeBrush(UINT style, COLORREF color)
{
    GdiObject o;
    o.kind = ObjectKind::Brush;
    BrushObject brush;
    brush.logBrush.lbStyle = style;
    brush.logBrush.lbColor = color;
    o.data = brush;
    return o;
}

GdiObject makeFont(int height, int weight, BYTE pitchAndFamily, BYTE charSet, const char* face)
{
    GdiObject o;
    o.kind = ObjectKind::Font;
    FontObject font;
    font.logFont.lfHeight = static_cast<int16_t>(height);
    font.logFont.lfWeight = static_cast<int16_t>(weight);
    font.logFont.lfCharSet = charSet;
    font.logFont.lfPitchAndFamily = pitchAndFamily;
    // At most LF_FACESIZE - 1 characters are copied, and strncpy fills the rest of that span with
    // zeros, so the short names the constructor passes end in a zero.
    std::strncpy(font.logFont.lfFaceName, face, LF_FACESIZE - 1);
    o.data = font;
    return o;
}

// The 8x8 hatch tiles: a set bit is a hatch pixel.
bool hatchCovers(int hatch, int x, int y)
{
    switch (hatch) {
    case HS_HORIZONTAL: return y == 0;
    case HS_VERTICAL: return x == 0;
    case HS_FDIAGONAL: return x == y;
    case HS_BDIAGONAL: return x + y == 7;
    case HS_CROSS: return x == 0 || y == 0;
    case HS_DIAGCROSS: return x == y || x + y == 7;
    default: return false;
    }
}

// Run lengths of the styled pens (on, off, ...). The display drivers'
// exact lengths are not documented; these read as dashes and dots.
struct DashPattern {
    std::array<int, 6> runs;
    int count;
};
// Runs alternate on and off, so a count is even and the pattern repeats after their sum: a dash
// pen every 6 + 2 = 8 pixels, dash-dot every 6 + 2 + 1 + 2 = 11. A count of 0 stands for an
// unbroken line.
DashPattern dashesOf(int style)
{
    switch (style) {
    case PS_DASH: return {{6, 2}, 2};
    case PS_DOT: return {{1, 1}, 2};
    case PS_DASHDOT: return {{6, 2, 1, 2}, 4};
    case PS_DASHDOTDOT: return {{6, 2, 1, 2, 1, 2}, 6};
    default: return {{}, 0};
    }
}

// Wider pens are drawn this wide, so a wild width cannot stall a drawing call.
constexpr int kMaxPenWidthPx = 64;

}  // namespace

// Everything made here goes through addStock, so it is neither counted nor touched by the failure
// countdowns, and remove leaves it in place. Slots of the stock table that are not filled here
// stay 0.
Gdi::Gdi(Machine& machine) : machine_(machine)
{
    stock_[WHITE_BRUSH] = addStock(makeBrush(BS_SOLID, RGB(255, 255, 255)));
    stock_[LTGRAY_BRUSH] = addStock(makeBrush(BS_SOLID, RGB(192, 192, 192)));
    stock_[GRAY_BRUSH] = addStock(makeBrush(BS_SOLID, RGB(128, 128, 128)));
    stock_[DKGRAY_BRUSH] = addStock(makeBrush(BS_SOLID, RGB(64, 64, 64)));
    stock_[BLACK_BRUSH] = addStock(makeBrush(BS_SOLID, RGB(0, 0, 0)));
    stock_[NULL_BRUSH] = addStock(makeBrush(BS_NULL, 0));
    stock_[WHITE_PEN] = addStock(makePen(PS_SOLID, RGB(255, 255, 255)));
    stock_[BLACK_PEN] = addStock(makePen(PS_SOLID, RGB(0, 0, 0)));
    stock_[NULL_PEN] = addStock(makePen(PS_NULL, 0));
    // Positive heights are cell heights: the Windows 3.1 VGA system font is
    // 16 pixels high and bold, the terminal font 12.
    stock_[OEM_FIXED_FONT] = addStock(makeFont(12, FW_NORMAL, FIXED_PITCH | FF_MODERN, OEM_CHARSET, "Terminal"));
    stock_[ANSI_FIXED_FONT] = addStock(makeFont(13, FW_NORMAL, FIXED_PITCH | FF_MODERN, ANSI_CHARSET, "Courier"));
    // A negative height is a character height, without the cell's internal leading: 8 points at 96
    // dots per inch is 8 * 96 / 72, about 11 pixels.
    stock_[ANSI_VAR_FONT] =
        addStock(makeFont(-11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, ANSI_CHARSET, "MS Sans Serif"));
    stock_[SYSTEM_FONT] = addStock(makeFont(16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, ANSI_CHARSET, "System"));
    stock_[DEVICE_DEFAULT_FONT] = addStock(makeFont(16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, ANSI_CHARSET, "System"));
    stock_[SYSTEM_FIXED_FONT] = addStock(makeFont(16, FW_NORMAL, FIXED_PITCH | FF_MODERN, ANSI_CHARSET, "Fixedsys"));

    // A new memory DC holds a 1 x 1 monochrome bitmap, as on Windows.
    GdiObject bitmap;
    bitmap.kind = ObjectKind::Bitmap;
    BitmapObject b;
    // All memory DCs share this one bitmap until they select their own, which is why use() does
    // not tie stock bitmaps to a DC.
    b.surface = std::make_shared<Surface>(1, 1, PixelFormat::Monochrome);
    bitmap.data = b;
    defaultBitmap_ = addStock(std::move(bitmap));
}

Gdi::~Gdi() = default;

Gdi& Gdi::current() { return Machine::current().service<Gdi>(); }

// A countdown of 0 is disarmed. Armed with 2, the first call lowers it to 1 and lets the
// allocation pass; the second reaches 0 and fails it, which also disarms it, so one arming gives
// one failure.
bool Gdi::takeFailure(GdiAllocation kind)
{
    int& n = countdowns_[static_cast<size_t>(kind)];
    if (n <= 0)
        return false;
    return --n == 0;
}

HGDIOBJ Gdi::addStock(GdiObject object)
{
    object.stock = true;
    HGDIOBJ h = machine_.handles().allocate();
    objects_.emplace(h, std::move(object));
    return h;
}

HGDIOBJ Gdi::add(GdiObject object, GdiAllocation kind)
{
    // Tested before a handle is taken or anything is counted, so a failed allocation leaves
    // nothing to undo.
    if (takeFailure(kind))
        return 0;
    // The caller's object may be a copy of one in use; the new entry must start deletable and with
    // no holders.
    object.stock = false;
    object.uses = 0;
    HGDIOBJ h = machine_.handles().allocate();
    objects_.emplace(h, std::move(object));
    machine_.accounting().add(Counted::GdiObject);
    return h;
}

GdiObject* Gdi::find(HGDIOBJ h)
{
    auto it = objects_.find(h);
    return it == objects_.end() ? nullptr : &it->second;
}

BOOL Gdi::remove(HGDIOBJ h)
{
    auto it = objects_.find(h);
    if (it == objects_.end())
        return FALSE;
    // Tested before the use count, so deleting a stock object reports success even while a DC
    // holds it.
    if (it->second.stock)
        return TRUE;
    if (it->second.uses > 0)
        return FALSE;  // still selected into a DC (or kept by its SaveDC)
    objects_.erase(it);
    machine_.handles().release(h);
    machine_.accounting().remove(Counted::GdiObject);
    return TRUE;
}

HBITMAP Gdi::addBitmap(std::shared_ptr<Surface> surface)
{
    // A null surface is turned away before add(), so it does not use up a step of the failure
    // countdown.
    if (!surface)
        return 0;
    GdiObject o;
    o.kind = ObjectKind::Bitmap;
    BitmapObject b;
    b.surface = std::move(surface);
    o.data = std::move(b);
    return add(std::move(o), GdiAllocation::Bitmap);
}

HBRUSH Gdi::systemColorBrush(int index)
{
    if (index < 0 || index >= kSystemColorCount)
        return 0;
    // A reference into the table, so the brush made on first request is remembered and later
    // requests get the same handle.
    HBRUSH& brush = systemBrushes_[static_cast<size_t>(index)];
    if (!brush)
        brush = addStock(makeBrush(BS_SOLID, colors_.get(index)));
    return brush;
}

void Gdi::setSystemColor(int index, COLORREF color)
{
    colors_.set(index, color);
    if (index < 0 || index >= kSystemColorCount)
        return;
    // A brush not made yet needs no update: systemColorBrush reads the current colour when it
    // creates it. Changing the object in place keeps the handle valid for DCs that already hold
    // it.
    if (auto* brush = findAs<BrushObject>(systemBrushes_[static_cast<size_t>(index)]))
        brush->logBrush.lbColor = colors_.get(index);
}

HGDIOBJ Gdi::stock(int index) const
{
    if (index < 0 || index >= static_cast<int>(stock_.size()))
        return 0;
    return stock_[static_cast<size_t>(index)];
}

// ---------------------------------------------------------------- DCs

HDC Gdi::addDc(DeviceContext dc)
{
    if (takeFailure(GdiAllocation::DeviceContext))
        return 0;
    dc.state.pen = stock_[BLACK_PEN];
    dc.state.brush = stock_[WHITE_BRUSH];
    dc.state.font = stock_[SYSTEM_FONT];
    // A window DC has no bitmap; surfaceOf takes its surface from the target instead.
    dc.state.bitmap = dc.kind == DcKind::Memory ? defaultBitmap_ : 0;
    HDC h = machine_.handles().allocate();
    auto& stored = dcs_.emplace(h, std::move(dc)).first->second;
    // The handles were written straight into the state, so their uses are counted here; closeDc
    // gives them back.
    useState(stored.state, h);
    machine_.accounting().add(Counted::DeviceContext);
    return h;
}

HDC Gdi::createMemoryDc()
{
    DeviceContext dc;
    dc.kind = DcKind::Memory;
    return addDc(std::move(dc));
}

HDC Gdi::openWindowDc(DrawingTarget target)
{
    if (!target.surface)
        return 0;
    DeviceContext dc;
    dc.kind = DcKind::Window;
    dc.target = std::move(target);
    return addDc(std::move(dc));
}

bool Gdi::retarget(HDC hdc, DrawingTarget target)
{
    DeviceContext* dc = findDc(hdc);
    // All checks come before the assignment, so a refused call leaves the old target in place.
    if (!dc || dc->kind != DcKind::Window || !target.surface)
        return false;
    dc->target = std::move(target);
    return true;
}

bool Gdi::closeDc(HDC hdc)
{
    auto it = dcs_.find(hdc);
    if (it == dcs_.end())
        return false;
    // The current state and every saved level hold uses of their own. Skipping one would leave its
    // objects undeletable, as remove would go on seeing a count above zero.
    unuseState(it->second.state);
    for (auto& s : it->second.saved)
        unuseState(s);
    dcs_.erase(it);
    machine_.handles().release(hdc);
    machine_.accounting().remove(Counted::DeviceContext);
    return true;
}

DeviceContext* Gdi::findDc(HDC hdc)
{
    auto it = dcs_.find(hdc);
    return it == dcs_.end() ? nullptr : &it->second;
}

void Gdi::use(HGDIOBJ h, HDC by)
{
    GdiObject* o = find(h);
    if (!o)
        return;
    ++o->uses;
    // Remembers the owning DC, so that select can refuse the bitmap to another one.
    if (auto* b = std::get_if<BitmapObject>(&o->data); b && !o->stock)
        b->selectedInto = by;
}

void Gdi::unuse(HGDIOBJ h)
{
    GdiObject* o = find(h);
    if (!o || o->uses == 0)
        return;
    // The owner is cleared only with the last use: a bitmap deselected after a save is still held
    // by the saved state and stays bound to its DC.
    if (--o->uses == 0)
        if (auto* b = std::get_if<BitmapObject>(&o->data))
            b->selectedInto = 0;
}

void Gdi::useState(const DcState& s, HDC by)
{
    for (HGDIOBJ h : {s.pen, s.brush, s.font, s.bitmap})
        use(h, by);
}

void Gdi::unuseState(const DcState& s)
{
    for (HGDIOBJ h : {s.pen, s.brush, s.font, s.bitmap})
        unuse(h);
}

HGDIOBJ Gdi::select(HDC hdc, HGDIOBJ h)
{
    DeviceContext* dc = findDc(hdc);
    GdiObject* o = find(h);
    if (!dc || !o)
        return 0;
    HGDIOBJ* slot = nullptr;
    switch (o->kind) {
    case ObjectKind::Pen: slot = &dc->state.pen; break;
    case ObjectKind::Brush: slot = &dc->state.brush; break;
    case ObjectKind::Font: slot = &dc->state.font; break;
    case ObjectKind::Bitmap: {
        if (dc->kind != DcKind::Memory)
            return 0;  // only memory DCs take bitmaps
        auto& b = std::get<BitmapObject>(o->data);
        // Selecting it again into the same DC is allowed, for instance when a saved level of that
        // DC still holds it.
        if (!o->stock && b.selectedInto != 0 && b.selectedInto != hdc)
            return 0;  // a bitmap is drawn into by one DC at a time
        slot = &dc->state.bitmap;
        break;
    }
    }
    HGDIOBJ previous = *slot;
    // Reselecting the current object changes no counts.
    if (previous == h)
        return previous;
    use(h, hdc);
    *slot = h;
    unuse(previous);
    return previous;
}

int Gdi::save(HDC hdc)
{
    DeviceContext* dc = findDc(hdc);
    if (!dc)
        return 0;
    dc->saved.push_back(dc->state);
    // The copy counts as a holder of its own, so its objects cannot be deleted before the level is
    // restored or dropped. The level returned starts at 1.
    useState(dc->saved.back(), hdc);
    return static_cast<int>(dc->saved.size());
}

bool Gdi::restore(HDC hdc, int level)
{
    DeviceContext* dc = findDc(hdc);
    if (!dc)
        return false;
    int depth = static_cast<int>(dc->saved.size());
    // With three states saved, -1 gives 3 + -1 + 1 = 3, the newest, and -3 gives 1, the oldest.
    // Level 0 and -4 fall outside 1 to 3 and are refused with nothing changed.
    int target = level < 0 ? depth + level + 1 : level;  // -1: the state saved last
    if (target < 1 || target > depth)
        return false;
    // Objects that the target level also holds keep a count above zero through this, so a bitmap
    // shared by both states stays bound to the DC.
    unuseState(dc->state);
    while (static_cast<int>(dc->saved.size()) > target) {
        unuseState(dc->saved.back());
        dc->saved.pop_back();
    }
    dc->state = std::move(dc->saved.back());  // its uses pass to the current state
    dc->saved.pop_back();
    return true;
}

// ---------------------------------------------------------------- drawing support

Surface* Gdi::surfaceOf(const DeviceContext& dc)
{
    if (dc.kind == DcKind::Window)
        return dc.target.surface.get();
    // The pointer is borrowed from the bitmap object, which keeps the surface; do not hold it past
    // the bitmap's deletion.
    auto* b = findAs<BitmapObject>(dc.state.bitmap);
    return b ? b->surface.get() : nullptr;
}

POINT Gdi::surfaceOrigin(const DeviceContext& dc)
{
    if (dc.kind == DcKind::Window)
        return {static_cast<int16_t>(dc.target.originX), static_cast<int16_t>(dc.target.originY)};
    return {0, 0};
}

std::optional<Canvas> Gdi::canvas(DeviceContext& dc)
{
    Surface* surface = surfaceOf(dc);
    if (!surface)
        return std::nullopt;
    POINT origin = surfaceOrigin(dc);
    Region clip =
        dc.kind == DcKind::Window ? dc.target.visible : Region(Box{0, 0, surface->width(), surface->height()});
    if (dc.state.clip) {
        // The DC's own clip is relative to its origin, while the visible region is in surface
        // coordinates. A copy is shifted, so the stored clip does not drift with each call.
        Region own = *dc.state.clip;
        own.offset(origin.x, origin.y);
        clip.intersect(own);
    }
    return Canvas(*surface, std::move(clip));
}

Paint Gdi::brushPaint(const DeviceContext& dc, HBRUSH h)
{
    auto* brush = findAs<BrushObject>(h);
    if (!brush)
        return Paint::none();
    const LOGBRUSH& lb = brush->logBrush;
    POINT origin = surfaceOrigin(dc);
    Paint p;
    // The tile is anchored to the DC's origin, not the surface's: with an origin of 100 and a
    // brush origin of 3, it starts at surface column 103.
    p.originX = origin.x + dc.state.brushOrg.x;
    p.originY = origin.y + dc.state.brushOrg.y;
    switch (lb.lbStyle) {
    case BS_SOLID: return Paint::solidColor(lb.lbColor & 0x00FFFFFF);
    case BS_HATCHED:
        p.kind = Paint::Kind::Pattern;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                size_t i = static_cast<size_t>(y * 8 + x);
                bool hatch = hatchCovers(lb.lbHatch, x, y);
                p.tile[i] = hatch ? lb.lbColor & 0x00FFFFFF : dc.state.bkColor;
                // In transparent mode the gaps between hatch lines are not covered, so what lies
                // beneath shows through.
                p.covers[i] = hatch || dc.state.bkMode == OPAQUE;
            }
        return p;
    case BS_PATTERN:
        if (!brush->pattern)
            return Paint::none();
        p.kind = Paint::Kind::Pattern;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                size_t i = static_cast<size_t>(y * 8 + x);
                // The modulo repeats a pattern smaller than the tile: in one 4 pixels wide, column
                // 5 reads column 1. Of a larger one only the top left 8 x 8 pixels are used.
                COLORREF c = brush->pattern->at(x % brush->pattern->width(), y % brush->pattern->height());
                // A monochrome pattern has no colours of its own: white pixels take the DC's
                // background colour, the others its text colour, as they are when the paint is
                // made.
                if (brush->pattern->monochrome())
                    c = c == Surface::kWhite ? dc.state.bkColor : dc.state.textColor;
                p.tile[i] = c;
                p.covers[i] = true;
            }
        return p;
    default: return Paint::none();  // BS_NULL
    }
}

std::optional<Stroke> Gdi::penStroke(const DeviceContext& dc)
{
    auto* pen = findAs<PenObject>(dc.state.pen);
    if (!pen || pen->logPen.lopnStyle == PS_NULL)
        return std::nullopt;
    Stroke s;
    s.color = pen->logPen.lopnColor & 0x00FFFFFF;
    // Width 0 or below becomes 1, so such a pen still draws and can be dashed.
    s.width = std::clamp<int>(pen->logPen.lopnWidth.x, 1, kMaxPenWidthPx);
    if (s.width == 1) {  // styled lines exist only one pixel wide
        DashPattern d = dashesOf(static_cast<int>(pen->logPen.lopnStyle));
        s.dashes = d.runs;
        s.dashCount = d.count;
    }
    s.fillGaps = dc.state.bkMode == OPAQUE;
    s.gapColor = dc.state.bkColor;
    s.rop2 = dc.state.rop2;
    return s;
}

RealizedFont& Gdi::realize(FontObject& font)
{
    // Realized at first use and kept in the object; later changes to logFont would not be noticed
    // while realized is set.
    if (!font.realized)
        font.realized = fonts_.realize(font.logFont);
    return *font.realized;
}

RealizedFont& Gdi::fontOf(const DeviceContext& dc)
{
    auto* font = findAs<FontObject>(dc.state.font);
    // Falls back to a stock font, which remove never erases, so there is an object to dereference.
    if (!font)
        font = findAs<FontObject>(stock_[SYSTEM_FONT]);
    return realize(*font);
}

}  // namespace platform::gdi
