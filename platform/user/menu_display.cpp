/*
 * Lays out, paints and hit-tests menus: the bar inside a window's frame and the stack of open
 * popups. Layout functions turn a menu into rectangles whose index equals the item's position, and
 * drawing and hit testing both use these rectangles, so they agree. The bar is painted into a
 * window's DC, while each popup has its own surface and a screen rectangle. In MenuDisplay a level
 * is an index into popups_, with later popups on top, and generation_ rises whenever a popup is
 * drawn, popups close or the bar highlight changes.
 */
#include "platform/user/menu_display.h"

#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_service.h"
#include "platform/gdi/surface.h"
#include "platform/kernel/machine.h"
#include "platform/user/menu_api.h"
#include "platform/user/paint_api.h"
#include "platform/user/user_system.h"
#include "platform/user/window_api.h"

#include <algorithm>
#include <string>

namespace platform::user {

namespace {

constexpr int kBarItemPad = 7;    // each side of a menu bar item's text
constexpr int kCheckColumn = 16;  // left of a popup item's text: the check mark
constexpr int kRightMargin = 16;
constexpr int kAcceleratorGap = 16;
constexpr int kSeparatorHeight = 8;

// RECT holds 16-bit fields, so the sums are done in int and narrowed here; coordinates must fit
// -32768 to 32767.
RECT rectOf(int left, int top, int right, int bottom)
{
    return RECT{static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(right),
                static_cast<int16_t>(bottom)};
}

// Text beyond 255 characters is cut off, for measuring and drawing alike.
std::string itemText(HMENU menu, int position)
{
    char buffer[256] = {};
    GetMenuString(menu, static_cast<UINT>(position), buffer, sizeof buffer, MF_BYPOSITION);
    return buffer;
}

UINT itemState(HMENU menu, int position) { return GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION); }

// Measures text in the system font, mnemonic marks left out.
struct Measure {
    Measure() : dc(GetDC(0)) { old = SelectObject(dc, GetStockObject(SYSTEM_FONT)); }
    ~Measure()
    {
        // The DC gets its former font back before it is released.
        SelectObject(dc, old);
        ReleaseDC(0, dc);
    }
    int width(const std::string& text) const
    {
        RECT r{};
        // DT_CALCRECT only sizes the rectangle and draws nothing.
        DrawText(dc, text.c_str(), -1, &r, DT_CALCRECT | DT_SINGLELINE);
        return r.right - r.left;
    }
    int lineHeight() const
    {
        TEXTMETRIC tm{};
        GetTextMetrics(dc, &tm);
        return tm.tmHeight + tm.tmExternalLeading;
    }
    HDC dc;
    HGDIOBJ old;
};

void fill(HDC dc, const RECT& r, int color) { FillRect(dc, &r, gdi::Gdi::current().systemColorBrush(color)); }

// One item's text at `r`: the label left (after the check column), the
// accelerator after a tab at the right.
void drawItemText(HDC dc, RECT r, const std::string& text, UINT state, bool selected, bool popup)
{
    fill(dc, r, selected ? COLOR_HIGHLIGHT : COLOR_MENU);
    SetBkMode(dc, TRANSPARENT);
    COLORREF color = GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
    // Gray wins over the highlight text colour, so a disabled item looks disabled even when
    // selected; the check mark takes the same colour.
    if (state & (MF_GRAYED | MF_DISABLED))
        color = GetSysColor(COLOR_GRAYTEXT);
    SetTextColor(dc, color);
    size_t tab = text.find('\t');
    // Without a tab, find gives npos and substr returns the whole text.
    std::string label = text.substr(0, tab);
    // A bar item shows its label alone, centred; an accelerator part is dropped.
    if (!popup) {
        DrawText(dc, label.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        return;
    }
    // Label and accelerator share this rectangle from opposite sides. An item from 1 to 161 leaves
    // 17 to 145 for its text.
    RECT textRect = rectOf(r.left + kCheckColumn, r.top, r.right - kRightMargin, r.bottom);
    DrawText(dc, label.c_str(), -1, &textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (tab != std::string::npos) {
        std::string accelerator = text.substr(tab + 1);
        DrawText(dc, accelerator.c_str(), -1, &textRect, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
    if (state & MF_CHECKED) {
        // A check mark: two strokes, thick enough to read at a glance.
        HPEN pen = CreatePen(PS_SOLID, 2, color);
        HGDIOBJ old = SelectObject(dc, pen);
        int mid = (r.top + r.bottom) / 2;
        MoveTo(dc, r.left + 4, mid);
        LineTo(dc, r.left + 7, mid + 3);
        LineTo(dc, r.left + 12, mid - 3);
        // The pen must be out of the DC before it can be deleted.
        SelectObject(dc, old);
        DeleteObject(pen);
    }
}

}  // namespace

// A popup with 8 items has 8 in the high byte, which is 0x0800 and equals MF_SEPARATOR, so the
// MF_POPUP test is needed to tell them apart.
bool isMenuSeparator(HMENU menu, int position)
{
    UINT state = itemState(menu, position);
    // A popup's state carries its item count in the high byte, where a
    // plain item has MF_SEPARATOR.
    return state != static_cast<UINT>(-1) && !(state & MF_POPUP) && (state & MF_SEPARATOR);
}

// The result is in screen coordinates, and empty for an unknown, minimised or child window or one
// without a menu.
RECT menuBarRect(HWND window)
{
    UserSystem& s = UserSystem::current();
    Window* w = s.windows().find(window);
    if (!w || !w->menu || (w->style & WS_CHILD))
        return RECT{};
    FrameShape shape = s.shapeOf(*w);
    if (shape.minimized)
        return RECT{};
    RECT r = s.windowRectScreen(*w);
    int frame = frameWidth(shape);
    // WS_CAPTION is made of two style bits, so both are compared; a window with just WS_BORDER has
    // no caption to skip.
    int top = r.top + frame + ((w->style & WS_CAPTION) == WS_CAPTION ? kCaptionHeight - kBorder : 0);
    return rectOf(r.left + frame, top, r.right - frame, top + kMenuBarHeight);
}

std::vector<RECT> menuBarItems(HWND window)
{
    RECT bar = menuBarRect(window);
    HMENU menu = GetMenu(window);
    std::vector<RECT> items;
    if (IsRectEmpty(&bar) || !menu)
        return items;
    Measure measure;
    int x = bar.left;
    for (int i = 0, n = GetMenuItemCount(menu); i < n; ++i) {
        int width = measure.width(itemText(menu, i)) + 2 * kBarItemPad;
        // A text 40 wide takes 40 + 2 * 7 = 54, so with the bar at 4 the item spans 4 to 58. Items
        // past the right edge are still pushed, with left not below right, to keep each index
        // equal to the menu position.
        items.push_back(rectOf(x, bar.top, std::min<int>(x + width, bar.right), bar.bottom - kBorder));
        x += width;
    }
    return items;
}

void drawMenuBar(HWND window, HDC dc, int highlight)
{
    RECT bar = menuBarRect(window);
    HMENU menu = GetMenu(window);
    if (IsRectEmpty(&bar) || !menu)
        return;
    RECT win{};
    GetWindowRect(window, &win);
    // The layout is in screen coordinates but the DC starts at the window's corner: with the
    // window at 100, a bar at 104 is drawn at 4.
    auto local = [&](RECT r) {
        OffsetRect(&r, -win.left, -win.top);
        return r;
    };
    fill(dc, local(bar), COLOR_MENU);
    fill(dc, local(rectOf(bar.left, bar.bottom - kBorder, bar.right, bar.bottom)), COLOR_WINDOWFRAME);
    HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    std::vector<RECT> items = menuBarItems(window);
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].left < items[i].right)
            drawItemText(dc, local(items[i]), itemText(menu, static_cast<int>(i)), itemState(menu, static_cast<int>(i)),
                         static_cast<int>(i) == highlight, false);
    SelectObject(dc, old);
}

// Needs two passes, because all items share one width made from the widest label and the widest
// accelerator. Labels up to 60 and accelerators up to 40 give 16 + 60 + 16 + 40 + 16 = 148;
// without accelerators it is 92. Rectangles are relative to the popup's corner, and an empty or
// unknown menu yields no items.
PopupLayout layoutPopup(HMENU menu)
{
    PopupLayout layout;
    Measure measure;
    int itemHeight = measure.lineHeight() + 2;
    int labels = 0, accelerators = 0;
    int n = GetMenuItemCount(menu);
    for (int i = 0; i < n; ++i) {
        std::string text = itemText(menu, i);
        size_t tab = text.find('\t');
        labels = std::max(labels, measure.width(text.substr(0, tab)));
        if (tab != std::string::npos)
            accelerators = std::max(accelerators, measure.width(text.substr(tab + 1)));
    }
    int width = kCheckColumn + labels + (accelerators ? kAcceleratorGap + accelerators : 0) + kRightMargin;
    int y = kBorder;
    for (int i = 0; i < n; ++i) {
        int height = isMenuSeparator(menu, i) ? kSeparatorHeight : itemHeight;
        layout.items.push_back(rectOf(kBorder, y, kBorder + width, y + height));
        y += height;
    }
    layout.size = SIZE{static_cast<int16_t>(width + 2 * kBorder), static_cast<int16_t>(y + kBorder)};
    return layout;
}

MenuDisplay& MenuDisplay::of(Machine& machine) { return machine.service<MenuDisplay>(); }

void MenuDisplay::open(HWND owner, HMENU menu, POINT at)
{
    Open popup;
    popup.menu = menu;
    popup.owner = owner;
    popup.layout = layoutPopup(menu);
    int width = popup.layout.size.cx, height = popup.layout.size.cy;
    // A popup that would run off the right or bottom edge is moved back until it fits. The inner
    // max keeps the upper bound from dropping below 0, which std::clamp does not allow.
    int x = std::clamp<int>(at.x, 0, std::max(0, kScreenWidth - width));
    int y = std::clamp<int>(at.y, 0, std::max(0, kScreenHeight - height));
    popup.rect = rectOf(x, y, x + width, y + height);
    popup.surface = std::make_shared<gdi::Surface>(std::max(1, width), std::max(1, height));
    popups_.push_back(std::move(popup));
    // Draws the stored element, since popup was moved from in the line before.
    draw(popups_.back());
}

// Closes the popup at this level and those above it, so 0 closes them all; a level that is not
// open changes nothing.
void MenuDisplay::closeFrom(size_t level)
{
    if (level < popups_.size()) {
        popups_.resize(level);
        ++generation_;
    }
}

void MenuDisplay::highlight(size_t level, int position)
{
    if (level >= popups_.size() || popups_[level].highlight == position)
        return;
    popups_[level].highlight = position;
    draw(popups_[level]);
}

void MenuDisplay::setBarHighlight(HWND window, int position)
{
    HWND before = barWindow_;
    int was = barHighlight_;
    // A negative position means no highlight and clears the window too, so clearing twice is seen
    // as no change below.
    barWindow_ = position >= 0 ? window : 0;
    barHighlight_ = position;
    if (before == barWindow_ && was == position)
        return;
    ++generation_;
    // Both bars are redrawn, one to lose the highlight and one to gain it. The earlier window may
    // be gone by now, hence the IsWindow test.
    for (HWND w : {before, window})
        if (w && IsWindow(w))
            if (HDC dc = GetWindowDC(w)) {
                drawMenuBar(w, dc, barHighlight(w));
                ReleaseDC(w, dc);
            }
}

std::optional<MenuDisplay::Hit> MenuDisplay::hit(POINT screen) const
{
    // Goes from the last opened popup down, so where popups overlap the upper one gets the point.
    for (size_t level = popups_.size(); level-- > 0;) {
        const Open& p = popups_[level];
        if (!contains(p.rect, screen))
            continue;
        POINT local{static_cast<int16_t>(screen.x - p.rect.left), static_cast<int16_t>(screen.y - p.rect.top)};
        for (size_t i = 0; i < p.layout.items.size(); ++i)
            if (contains(p.layout.items[i], local))
                return Hit{level, static_cast<int>(i)};
        // A point on the popup's border belongs to it without naming an item; it must not fall
        // through to a popup underneath.
        return Hit{level, -1};
    }
    return std::nullopt;
}

void MenuDisplay::draw(Open& p)
{
    ++generation_;
    gdi::Surface& surface = *p.surface;
    // The DC writes to the popup's own surface, so the item rectangles are used without any
    // offset.
    HDC dc = gdi::Gdi::current().openWindowDc(
        gdi::DrawingTarget{p.surface, 0, 0, gdi::Region(gdi::Box{0, 0, surface.width(), surface.height()})});
    if (!dc)
        return;
    RECT all = rectOf(0, 0, surface.width(), surface.height());
    fill(dc, all, COLOR_MENU);
    FrameRect(dc, &all, gdi::Gdi::current().systemColorBrush(COLOR_WINDOWFRAME));
    HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    for (size_t i = 0; i < p.layout.items.size(); ++i) {
        const RECT& r = p.layout.items[i];
        int position = static_cast<int>(i);
        UINT state = itemState(p.menu, position);
        if (isMenuSeparator(p.menu, position)) {
            int mid = (r.top + r.bottom) / 2;
            fill(dc, rectOf(r.left, mid, r.right, mid + 1), COLOR_MENUTEXT);
            continue;
        }
        drawItemText(dc, r, itemText(p.menu, position), state, position == p.highlight, true);
        if (state & MF_POPUP) {
            // The arrow of an item that opens a further popup.
            int mid = (r.top + r.bottom) / 2;
            // Four columns, each one pixel wide, shrink from 7 pixels high at k = 0 to 1 at k = 3
            // and form a triangle pointing right.
            for (int k = 0; k < 4; ++k)
                fill(dc, rectOf(r.right - 10 + k, mid - 3 + k, r.right - 9 + k, mid + 4 - k),
                     position == p.highlight ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
        }
    }
    SelectObject(dc, old);
    // Every DC opened above is closed here, after the font has been put back.
    gdi::Gdi::current().closeDc(dc);
}

}  // namespace platform::user
