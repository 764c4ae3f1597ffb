// The drawing layer of one machine: its GDI objects and device contexts,
// stock objects, fonts, system colours and the screen it pretends to have.
// The Win16 functions (gdi.h) find it as Gdi::current(); the window layer
// uses it directly to open device contexts on window surfaces.
//
// The screen is 1024 x 768 at 96 dots per inch (LOGPIXELSX/Y 96, the
// "small fonts" setting), 24 bits per pixel.
//
// Accounting: every object and DC a program makes counts as
// Counted::GdiObject or Counted::DeviceContext until it is deleted; stock
// objects do not count. Objects are not freed when their task ends, as on
// Windows 3.1, so a leak stays visible.
#pragma once

#include "platform/gdi/canvas.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/font_engine.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/system_colors.h"

#include <array>
#include <map>
#include <memory>
#include <optional>

namespace platform {
class Machine;
}

namespace platform::gdi {

constexpr int kScreenWidthPx = 1024;
constexpr int kScreenHeightPx = 768;
constexpr int kLogicalDpi = 96;
constexpr int kScreenBitsPerPixel = 24;

// What can be made to fail on purpose (see failAllocation).
enum class GdiAllocation { Pen, Brush, Font, Bitmap, DeviceContext, Count_ };

class Gdi {
public:
    explicit Gdi(Machine& machine);
    ~Gdi();
    Gdi(const Gdi&) = delete;
    Gdi& operator=(const Gdi&) = delete;

    // The drawing layer of the running task's machine.
    static Gdi& current();

    // ---- objects
    // Enters a new object; 0 when the allocation was made to fail.
    HGDIOBJ add(GdiObject object, GdiAllocation kind);
    GdiObject* find(HGDIOBJ h);
    template <typename T>
    T* findAs(HGDIOBJ h)
    {
        GdiObject* o = find(h);
        return o ? std::get_if<T>(&o->data) : nullptr;
    }
    // DeleteObject: FALSE for an unknown handle or an object in use; stock
    // objects stay and the answer is TRUE.
    BOOL remove(HGDIOBJ h);
    HGDIOBJ stock(int index) const;
    HBITMAP defaultBitmap() const { return defaultBitmap_; }
    // A new bitmap holding these pixels (a resource's, a snapshot's); 0
    // when the allocation was made to fail.
    HBITMAP addBitmap(std::shared_ptr<Surface> surface);
    // The brush of a system colour, as class backgrounds name them
    // ((HBRUSH)(COLOR_WINDOW + 1)) and WM_CTLCOLOR answers them: owned by
    // the machine, never counted or deleted, and following SetSysColors.
    // 0 for an index Windows 3.1 does not have.
    HBRUSH systemColorBrush(int index);
    // SetSysColors: the colour and its brush change together.
    void setSystemColor(int index, COLORREF color);

    // ---- device contexts
    HDC createMemoryDc();
    // A DC on a surface the window layer owns (GetDC, BeginPaint); it keeps
    // the surface alive until it is closed.
    HDC openWindowDc(DrawingTarget target);
    // Points an open window DC at a new target (the window moved or its
    // visible part changed); its drawing state stays.
    bool retarget(HDC hdc, DrawingTarget target);
    // DeleteDC, or the end of ReleaseDC/EndPaint: deselects everything.
    bool closeDc(HDC hdc);
    DeviceContext* findDc(HDC hdc);
    // SelectObject: the previous object of that kind, or 0 on failure.
    HGDIOBJ select(HDC hdc, HGDIOBJ object);
    int save(HDC hdc);
    bool restore(HDC hdc, int level);

    // ---- what drawing needs
    Surface* surfaceOf(const DeviceContext& dc);
    // The DC's device origin on its surface.
    POINT surfaceOrigin(const DeviceContext& dc);
    // Its surface seen through its clip, in surface coordinates.
    std::optional<Canvas> canvas(DeviceContext& dc);
    Paint brushPaint(const DeviceContext& dc, HBRUSH brush);
    // The selected pen as the line drawer needs it; none for a null pen.
    std::optional<Stroke> penStroke(const DeviceContext& dc);
    RealizedFont& fontOf(const DeviceContext& dc);
    RealizedFont& realize(FontObject& font);

    // While set, text is drawn with the machine's secrets in asterisks:
    // for pictures that leave the machine (MaskedPicture).
    bool maskSecrets = false;

    FontEngine& fonts() { return fonts_; }
    SystemColors& colors() { return colors_; }

    // The n-th allocation of that kind from now (1: the next) fails, as a
    // full GDI heap would make it.
    void failAllocation(GdiAllocation kind, int nth) { countdowns_[static_cast<size_t>(kind)] = nth; }

private:
    bool takeFailure(GdiAllocation kind);
    HGDIOBJ addStock(GdiObject object);
    HDC addDc(DeviceContext dc);
    void use(HGDIOBJ h, HDC by);
    void unuse(HGDIOBJ h);
    void useState(const DcState& s, HDC by);
    void unuseState(const DcState& s);

    Machine& machine_;
    FontEngine fonts_;
    SystemColors colors_;
    std::map<HGDIOBJ, GdiObject> objects_;
    std::map<HDC, DeviceContext> dcs_;
    std::array<HGDIOBJ, 17> stock_{};
    std::array<HBRUSH, kSystemColorCount> systemBrushes_{};
    HBITMAP defaultBitmap_ = 0;
    std::array<int, static_cast<size_t>(GdiAllocation::Count_)> countdowns_{};
};

}  // namespace platform::gdi
