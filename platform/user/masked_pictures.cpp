/*
 * Takes window and screen pictures while a flag on the machine's Gdi makes text drawing hide
 * secrets. With no secrets known, both entry points fall straight through to the plain functions.
 * Otherwise a MaskedDrawing scope raises the flag, repaints windows through its snapshot and
 * remembers them, and its destructor repaints them unmasked, so the picture must be finished
 * before the scope ends.
 */
#include "platform/user/masked_pictures.h"

#include "platform/gdi/gdi_service.h"
#include "platform/kernel/machine.h"
#include "platform/user/paint_api.h"
#include "platform/user/screen_image.h"
#include "platform/user/user_system.h"

#include <vector>

namespace platform::user {

namespace {

// Text drawn inside the scope masks the secrets; at its end the windows
// painted meanwhile are painted again as they are.
class MaskedDrawing {
public:
    explicit MaskedDrawing(Machine& machine) : gdi_(machine.service<gdi::Gdi>()) { gdi_.maskSecrets = true; }
    ~MaskedDrawing()
    {
        // The flag drops before the loop, or the repaint would mask the windows again.
        gdi_.maskSecrets = false;
        for (HWND h : painted_)
            snapshotWindow(h);
    }
    MaskedDrawing(const MaskedDrawing&) = delete;
    MaskedDrawing& operator=(const MaskedDrawing&) = delete;

    std::shared_ptr<const gdi::Surface> snapshot(HWND h)
    {
        auto surface = snapshotWindow(h);
        if (surface)
            painted_.push_back(h);
        return surface;
    }

private:
    gdi::Gdi& gdi_;
    std::vector<HWND> painted_;
};

}  // namespace

std::shared_ptr<const gdi::Surface> maskedPictureOfWindow(HWND hwnd)
{
    Machine& machine = Machine::current();
    if (!machine.events().hasSecrets())
        return snapshotWindow(hwnd);
    MaskedDrawing masked(machine);
    auto surface = masked.snapshot(hwnd);
    // The copy is made before the destructor of masked repaints the window, so it keeps the masked
    // pixels.
    return surface ? std::make_shared<gdi::Surface>(*surface) : nullptr;
}

void composeMaskedScreen(Machine& machine, gdi::Surface& out, bool withCursor)
{
    if (!machine.events().hasSecrets()) {
        composeScreen(machine, out, withCursor);
        return;
    }
    UserSystem& s = UserSystem::of(machine);
    MaskedDrawing masked(machine);
    if (const Window* desktop = s.windows().find(s.windows().desktopHandle())) {
        // Handles are copied and looked up again one by one, so the loop does not depend on the
        // child list while windows paint.
        std::vector<HWND> tops(desktop->children.begin(), desktop->children.end());
        for (HWND h : tops)
            if (const Window* w = s.windows().find(h); w && (w->style & WS_VISIBLE))
                masked.snapshot(h);
    }
    composeScreen(machine, out, withCursor);
}

}  // namespace platform::user
