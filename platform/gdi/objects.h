// The GDI objects a handle can stand for: pens, brushes, fonts and bitmaps.
//
// A handle is a 16-bit number from the machine's handle numbers, so a
// stale handle, or a handle of another kind (a window, a DC), finds nothing
// and the call fails. An object counts its uses: each device context state
// that has it selected (the current one and those SaveDC kept). An object
// in use cannot be deleted, and a bitmap is in use by one device context at
// a time. Stock objects are never counted, deleted or refused.
#pragma once

#include "platform/gdi/font_engine.h"
#include "platform/gdi/gdi_types.h"
#include "platform/gdi/surface.h"

#include <memory>
#include <variant>

namespace platform::gdi {

enum class ObjectKind { Pen, Brush, Font, Bitmap };

struct PenObject {
    LOGPEN logPen{};
};

struct BrushObject {
    LOGBRUSH logBrush{};
    // BS_PATTERN: a copy of the bitmap's top-left 8x8 pixels, so the bitmap
    // may be deleted once the brush is made. A monochrome tile draws its
    // black pixels in the text colour and its white ones in the background
    // colour, as a monochrome bitmap blitted to colour does.
    std::shared_ptr<const Surface> pattern;
};

struct FontObject {
    LOGFONT logFont{};
    std::shared_ptr<RealizedFont> realized;  // made on first use
};

struct BitmapObject {
    std::shared_ptr<Surface> surface;
    HDC selectedInto = 0;  // the one device context that may draw into it
};

struct GdiObject {
    ObjectKind kind = ObjectKind::Pen;
    bool stock = false;
    int uses = 0;
    std::variant<PenObject, BrushObject, FontObject, BitmapObject> data;
};

}  // namespace platform::gdi
