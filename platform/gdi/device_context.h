// A device context: where drawing goes (a target: a surface, the surface
// position of the DC's device origin, and the part of the surface it may
// touch) and the drawing state (selected objects, colours, modes, the
// current position, origins and the clip rectangle set by the program).
//
// Memory DCs target the bitmap selected into them. Window DCs target what
// the window layer hands in (a window's surface, its client origin and its
// visible or update area); this layer knows nothing of windows.
#pragma once

#include "platform/gdi/gdi_types.h"
#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform::gdi {

struct DrawingTarget {
    std::shared_ptr<Surface> surface;
    int originX = 0;  // where the DC's device point (0,0) lies on the surface
    int originY = 0;
    Region visible;  // in surface coordinates: what the DC may touch
};

// What SaveDC keeps and RestoreDC brings back.
struct DcState {
    HPEN pen = 0;
    HBRUSH brush = 0;
    HFONT font = 0;
    HBITMAP bitmap = 0;  // memory DCs only
    COLORREF textColor = 0x000000;
    COLORREF bkColor = 0xFFFFFF;
    int bkMode = 2;        // OPAQUE
    int rop2 = 13;         // R2_COPYPEN
    int polyFillMode = 1;  // ALTERNATE
    UINT textAlign = 0;    // TA_LEFT | TA_TOP | TA_NOUPDATECP
    POINT position{0, 0};
    POINT viewportOrg{0, 0};
    POINT windowOrg{0, 0};
    POINT brushOrg{0, 0};
    // The program's clip rectangle in device coordinates; none: unclipped.
    std::optional<Region> clip;
};

enum class DcKind { Memory, Window };

struct DeviceContext {
    DcKind kind = DcKind::Memory;
    DcState state;
    std::vector<DcState> saved;
    DrawingTarget target;  // window DCs; a memory DC's comes from its bitmap

    int toDeviceX(int logicalX) const { return logicalX - state.windowOrg.x + state.viewportOrg.x; }
    int toDeviceY(int logicalY) const { return logicalY - state.windowOrg.y + state.viewportOrg.y; }
    int toLogicalX(int deviceX) const { return deviceX + state.windowOrg.x - state.viewportOrg.x; }
    int toLogicalY(int deviceY) const { return deviceY + state.windowOrg.y - state.viewportOrg.y; }
};

}  // namespace platform::gdi
