/*
 * Gives programs device contexts on windows and draws the frames around them. A DC request becomes
 * a target: the surface of the window's top-level window, an origin in it, and a clip region
 * narrowed by the ancestors. A child's output therefore lands in the same picture as its parent's.
 * The rectangle helpers work on 16-bit coordinates and tolerate null pointers. BeginPaint and
 * snapshotWindow send messages, whose handlers may change or destroy windows, so a Window pointer
 * must be looked up again after a send.
 */
#include "platform/user/paint_api.h"

#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_service.h"
#include "platform/gdi/surface.h"
#include "platform/kernel/machine.h"
#include "platform/user/menu_display.h"
#include "platform/user/message_api.h"
#include "platform/user/screen_image.h"
#include "platform/user/user_system.h"
#include "platform/user/window_api.h"

#include <algorithm>

using platform::Machine;
using platform::gdi::Box;
using platform::gdi::DrawingTarget;
using platform::gdi::Gdi;
using platform::gdi::Region;
using platform::gdi::Surface;
using platform::user::UserSystem;
using platform::user::Window;

namespace {

// GetDC(0)'s surface: the screen, for code that draws on the desktop.
struct ScreenSurface {
    explicit ScreenSurface(Machine&)
        : surface(std::make_shared<Surface>(platform::user::kScreenWidth, platform::user::kScreenHeight))
    {}
    std::shared_ptr<Surface> surface;
};

RECT screenRect(UserSystem& s, const Window& w)
{
    RECT r{};
    GetWindowRect(w.handle, &r);
    return r;
}

// The surface of the window's top-level window, made or remade to its size.
std::shared_ptr<Surface> surfaceFor(UserSystem& s, Window& top)
{
    RECT r = screenRect(s, top);
    // A window of zero width or height still gets a surface of at least one pixel each way.
    int width = std::max(1, r.right - r.left), height = std::max(1, r.bottom - r.top);
    // Only a change of size replaces the surface and drops the old picture; a mere move keeps it.
    if (!top.surface || top.surface->width() != width || top.surface->height() != height)
        top.surface = std::make_shared<Surface>(width, height);
    return top.surface;
}

// A DC's target for a window: its client area (or whole window), in its
// top-level window's surface, clipped by the ancestors' client areas.
std::optional<DrawingTarget> targetFor(HWND hwnd, bool wholeWindow)
{
    UserSystem& s = UserSystem::current();
    // Handle 0 and the desktop share one screen-sized surface, apart from the surfaces of the
    // windows; composeScreen does not read it.
    if (hwnd == 0 || hwnd == s.windows().desktopHandle()) {
        auto& screen = s.machine().service<ScreenSurface>();
        return DrawingTarget{screen.surface, 0, 0,
                             Region(Box{0, 0, screen.surface->width(), screen.surface->height()})};
    }
    Window* w = s.windows().find(hwnd);
    if (!w)
        return std::nullopt;
    Window* top = s.windows().find(s.windows().topLevelOf(hwnd));
    RECT topRect = screenRect(s, *top);
    auto surface = surfaceFor(s, *top);
    RECT area = wholeWindow ? screenRect(s, *w) : s.clientRectScreen(*w);
    // The region is built in screen coordinates: it starts as the window's own area, and each
    // ancestor's client rectangle cuts it further. A child wholly outside its parent ends with
    // nothing to draw on.
    Region visible(Box::from(area));
    for (Window* p = w->parent ? s.windows().find(w->parent) : nullptr; p;
         p = p->parent ? s.windows().find(p->parent) : nullptr)
        visible.intersect(Box::from(s.clientRectScreen(*p)));
    // The shift to surface coordinates must follow the loop, because the ancestors' rectangles are
    // screen ones. With the top-level window at (100,50) and a child's client area at (120,90),
    // the DC's origin becomes (20,40).
    visible.offset(-topRect.left, -topRect.top);
    return DrawingTarget{surface, area.left - topRect.left, area.top - topRect.top, visible};
}

HDC openDc(HWND hwnd, bool wholeWindow)
{
    auto target = targetFor(hwnd, wholeWindow);
    if (!target)
        return 0;
    return Gdi::current().openWindowDc(std::move(*target));
}

}  // namespace

HDC GetDC(HWND hwnd) { return openDc(hwnd, false); }
HDC GetWindowDC(HWND hwnd) { return openDc(hwnd, true); }

// Closes window DCs only: an unknown handle or a DC of another kind gives 0 and stays as it was.
// The window argument plays no part.
int ReleaseDC(HWND, HDC hdc)
{
    auto* dc = Gdi::current().findDc(hdc);
    if (!dc || dc->kind != platform::gdi::DcKind::Window)
        return 0;
    return Gdi::current().closeDc(hdc) ? 1 : 0;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps)
{
    UserSystem& s = UserSystem::current();
    Window* w = s.windows().find(hwnd);
    if (!w || !ps)
        return 0;
    *ps = PAINTSTRUCT{};
    RECT client{};
    GetClientRect(hwnd, &client);
    // Without a pending update the whole client area counts as the part to paint, so a call
    // outside WM_PAINT can still draw everywhere.
    RECT update = w->needsPaint ? w->updateRect : client;
    bool erase = w->eraseOnPaint;
    // Both flags are read first and cleared before WM_ERASEBKGND goes out. A handler that
    // invalidates the window while erasing thus leaves a fresh request, which clearing them later
    // would lose.
    w->needsPaint = false;
    w->eraseOnPaint = false;
    HDC hdc = GetDC(hwnd);
    if (!hdc)
        return 0;
    // The clip is set before the background is erased, so the erasing too stays within the update
    // rectangle.
    IntersectClipRect(hdc, update.left, update.top, update.right, update.bottom);
    ps->hdc = hdc;
    ps->rcPaint = update;
    ps->fErase = TRUE;
    if (erase)
        ps->fErase = SendMessage(hwnd, WM_ERASEBKGND, hdc, 0) ? FALSE : TRUE;
    return hdc;
}

// Only gives the DC back; BeginPaint has already cleared the paint request, so an invalidation
// made while painting survives this call.
void EndPaint(HWND hwnd, const PAINTSTRUCT* ps)
{
    if (ps && ps->hdc)
        ReleaseDC(hwnd, ps->hdc);
}

// Edges are cut to 16 bits, and InflateRect and OffsetRect pass through here as well. Moving a
// right edge of 32760 by 10 gives 32770, which is stored as -32766.
void SetRect(RECT* r, int left, int top, int right, int bottom)
{
    if (r)
        *r = RECT{static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(right),
                  static_cast<int16_t>(bottom)};
}

void SetRectEmpty(RECT* r) { SetRect(r, 0, 0, 0, 0); }

void CopyRect(RECT* to, const RECT* from)
{
    if (to && from)
        *to = *from;
}

// Negative amounts shrink the rectangle. Shrinking by more than half its size crosses the edges,
// which IsRectEmpty then reports as empty.
void InflateRect(RECT* r, int dx, int dy)
{
    if (r)
        SetRect(r, r->left - dx, r->top - dy, r->right + dx, r->bottom + dy);
}

void OffsetRect(RECT* r, int dx, int dy)
{
    if (r)
        SetRect(r, r->left + dx, r->top + dy, r->right + dx, r->bottom + dy);
}

// Right and bottom are exclusive, so equal edges already mean empty, as does a null pointer.
BOOL IsRectEmpty(const RECT* r) { return !r || r->right <= r->left || r->bottom <= r->top ? TRUE : FALSE; }

BOOL IntersectRect(RECT* out, const RECT* a, const RECT* b)
{
    if (!out || !a || !b)
        return FALSE;
    // The result is worked out in a local first, so `out` may be the same rectangle as `a` or `b`.
    // Rectangles that merely touch do not intersect: 0..10 and 10..20 give left 10 and right 10,
    // which is empty.
    RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
           std::min(a->bottom, b->bottom)};
    if (IsRectEmpty(&r)) {
        SetRectEmpty(out);
        return FALSE;
    }
    *out = r;
    return TRUE;
}

BOOL UnionRect(RECT* out, const RECT* a, const RECT* b)
{
    if (!out || !a || !b)
        return FALSE;
    // An empty rectangle is ignored instead of stretching the result to its position: (5,5,5,5)
    // with (10,10,20,20) gives (10,10,20,20). Two empty ones give all zeros.
    if (IsRectEmpty(a))
        *out = IsRectEmpty(b) ? RECT{} : *b;
    else if (IsRectEmpty(b))
        *out = *a;
    else
        *out = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                    std::max(a->bottom, b->bottom)};
    return IsRectEmpty(out) ? FALSE : TRUE;
}

// Compares coordinates, not extents: two empty rectangles at different places differ, and a null
// pointer equals nothing, not even another null.
BOOL EqualRect(const RECT* a, const RECT* b)
{
    return a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom ? TRUE
                                                                                                              : FALSE;
}

BOOL PtInRect(const RECT* r, POINT p) { return r && platform::user::contains(*r, p) ? TRUE : FALSE; }

namespace platform::user {

void paintFrame(HWND hwnd, bool active)
{
    UserSystem& s = UserSystem::current();
    Window* w = s.windows().find(hwnd);
    if (!w)
        return;
    FrameShape shape = s.shapeOf(*w);
    int frame = frameWidth(shape);
    // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so the whole mask is compared; a
    // plain test would take any bordered window for one with a caption.
    bool caption = (w->style & WS_CAPTION) == WS_CAPTION;
    if (!frame && !caption)
        return;
    HDC hdc = GetWindowDC(hwnd);
    if (!hdc)
        return;
    Gdi& gdi = Gdi::current();
    RECT r{};
    GetWindowRect(hwnd, &r);
    // The window DC has its origin at the window's top-left corner, so the frame is laid out from
    // (0,0).
    RECT all{0, 0, static_cast<int16_t>(r.right - r.left), static_cast<int16_t>(r.bottom - r.top)};
    // A minimised window gets a plain fill and no caption parts; composeScreen draws its icon by
    // itself.
    if (shape.minimized) {
        FillRect(hdc, &all, gdi.systemColorBrush(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
        ReleaseDC(hwnd, hdc);
        return;
    }
    FrameRect(hdc, &all, gdi.systemColorBrush(COLOR_WINDOWFRAME));
    if (frame > kBorder) {
        RECT band = all;
        InflateRect(&band, -kBorder, -kBorder);
        HBRUSH border = gdi.systemColorBrush(
            (w->style & WS_THICKFRAME) ? (active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER) : COLOR_ACTIVECAPTION);
        // The rest of the frame is drawn as one-pixel rings, each one pixel further in. With a
        // frame of 4 and a kBorder of 1, that makes three rings inside the outer line.
        for (int i = kBorder; i < frame; ++i) {
            FrameRect(hdc, &band, border);
            InflateRect(&band, -1, -1);
        }
    }
    if (caption) {
        RECT bar{static_cast<int16_t>(frame), static_cast<int16_t>(frame), static_cast<int16_t>(all.right - frame),
                 static_cast<int16_t>(frame + kCaptionHeight - kBorder)};
        FillRect(hdc, &bar, gdi.systemColorBrush(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
        // The lowest kBorder rows of the bar are the line that parts the caption from what lies
        // below. The buttons and the title end above it.
        RECT line{bar.left, static_cast<int16_t>(bar.bottom - kBorder), bar.right, bar.bottom};
        FillRect(hdc, &line, gdi.systemColorBrush(COLOR_WINDOWFRAME));
        RECT text = bar;
        text.bottom = static_cast<int16_t>(text.bottom - kBorder);
        if (w->style & WS_SYSMENU) {
            RECT box{bar.left, bar.top, static_cast<int16_t>(bar.left + kCaptionButton), line.top};
            FillRect(hdc, &box, gdi.systemColorBrush(COLOR_BTNFACE));
            RECT bar2{static_cast<int16_t>(box.left + 4), static_cast<int16_t>(box.top + 8),
                      static_cast<int16_t>(box.right - 4), static_cast<int16_t>(box.top + 11)};
            FillRect(hdc, &bar2, gdi.systemColorBrush(COLOR_BTNTEXT));
            text.left = box.right;
        }
        // `right` is the edge where the next button goes. The maximise box comes first and takes
        // the outermost place; without it the minimise box moves there.
        int right = bar.right;
        for (DWORD box : {WS_MAXIMIZEBOX, WS_MINIMIZEBOX})
            if (w->style & box) {
                RECT b{static_cast<int16_t>(right - kCaptionButton), bar.top, static_cast<int16_t>(right), line.top};
                FillRect(hdc, &b, gdi.systemColorBrush(COLOR_BTNFACE));
                FrameRect(hdc, &b, gdi.systemColorBrush(COLOR_BTNSHADOW));
                // The arrow: up to maximise (or a double one to restore), down to minimise.
                bool up = box == WS_MAXIMIZEBOX;
                int centre = (b.left + b.right) / 2;
                // Draws four rows, 1, 3, 5 and 7 pixels wide, starting at the tip. Direction 1
                // widens downwards and so points up; -1 points down.
                auto arrow = [&](int tip, int direction) {
                    for (int row = 0; row < 4; ++row) {
                        RECT span{static_cast<int16_t>(centre - row), static_cast<int16_t>(tip + direction * row),
                                  static_cast<int16_t>(centre + row + 1),
                                  static_cast<int16_t>(tip + direction * row + 1)};
                        FillRect(hdc, &span, gdi.systemColorBrush(COLOR_BTNTEXT));
                    }
                };
                int middle = (b.top + b.bottom) / 2;
                if (!up)
                    arrow(middle + 2, -1);
                else if (w->style & WS_MAXIMIZE) {
                    // The restore sign is two arrows back to back: the upper fills rows middle-5
                    // to middle-2, the lower middle+2 to middle+5.
                    arrow(middle - 5, 1);
                    arrow(middle + 5, -1);
                } else {
                    arrow(middle - 2, 1);
                }
                right -= kCaptionButton;
            }
        // The title is centred between the system box and the leftmost button, not over the whole
        // caption.
        text.right = static_cast<int16_t>(right);
        SetBkMode(hdc, TRANSPARENT);
        SetTextColor(hdc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
        HGDIOBJ old = SelectObject(hdc, GetStockObject(SYSTEM_FONT));
        DrawText(hdc, w->text.c_str(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(hdc, old);
    }
    // A child window gets no menu bar, whatever its menu field holds.
    if (w->menu && !(w->style & WS_CHILD))
        drawMenuBar(hwnd, hdc, MenuDisplay::of(s.machine()).barHighlight(hwnd));
    ReleaseDC(hwnd, hdc);
}

std::shared_ptr<const gdi::Surface> snapshotWindow(HWND hwnd)
{
    UserSystem& s = UserSystem::current();
    HWND topHandle = s.windows().topLevelOf(hwnd);
    Window* top = s.windows().find(topHandle);
    if (!top || topHandle == s.windows().desktopHandle())
        return nullptr;
    // Everything is drawn afresh, parents before children, and siblings in
    // the order the message queue paints them, the topmost first: so a
    // control that erases its background (a tab page's border) lies under
    // the controls that follow it in a dialog template, as on the screen.
    std::vector<HWND> order{topHandle};
    // The list grows while it is walked, hence the index: push_back would invalidate iterators. A
    // hidden child is not added, so its whole subtree stays out.
    for (size_t i = 0; i < order.size(); ++i)
        if (Window* w = s.windows().find(order[i]))
            for (HWND child : w->children)
                if (Window* c = s.windows().find(child); c && (c->style & WS_VISIBLE))
                    order.push_back(child);
    surfaceFor(s, *top)->fill(GetSysColor(COLOR_WINDOW));
    for (HWND h : order) {
        // An earlier window's handler may have destroyed this one.
        if (!s.windows().find(h))
            continue;
        // A wParam of 1 asks for the whole frame. UpdateWindow then has WM_PAINT handled at once,
        // so the client area is finished before the next window in the list draws over it.
        SendMessage(h, WM_NCPAINT, 1, 0);
        s.invalidate(h, true);
        UpdateWindow(h);
    }
    top = s.windows().find(topHandle);
    if (!top)
        return nullptr;
    // The open menus of the window lie above it: the picture gets them on a
    // copy, so the window's own surface keeps only what it drew.
    const MenuDisplay* menus = s.machine().madeService<MenuDisplay>();
    // With no menu open the caller shares the live surface, so later painting shows in it; the
    // copy made below stays as it is.
    if (!menus || menus->popups().empty())
        return top->surface;
    auto picture = std::make_shared<Surface>(*top->surface);
    pasteOpenMenus(s.machine(), topHandle, *picture, POINT{top->rect.left, top->rect.top});
    return picture;
}

}  // namespace platform::user
